// Draws layouts and pictures straight from their files, without building or running the game.

#include <CLI/CLI.hpp>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <filesystem>
#include <map>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "desktop/painter.h"

namespace {

namespace fs = std::filesystem;
using stage::Element;

// Throws when the file cannot be opened, and the handler around main turns that into a message and
// exit status 1. An empty file is no error and gives an empty array.
QByteArray read_file(const fs::path& path) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error("cannot read " + path.string());
    return file.readAll();
}

// A folder of the source tree in the form that the build would give it.
class FolderBundle {
public:
    FolderBundle(const fs::path& folder, bool deflate) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const QByteArray bytes = read_file(entry);
            // qCompress puts the uncompressed length in four bytes ahead of the zlib data. Cutting
            // them off leaves a plain zlib stream.
            constexpr int length_prefix = 4;
            contents_[entry.path().lexically_relative(folder)] =
                (deflate ? qCompress(bytes, 1).mid(length_prefix) : bytes).toStdString();
        }
        // The map iterates in key order, so the list is sorted by relative path whatever order the
        // directory walk had.
        for (const auto& [path, bytes] : contents_) files_.push_back({path, bytes});
    }

    base::Bundle bundle() const { return files_; }

private:
    std::map<std::string, std::string> contents_;
    std::vector<base::BundledFile> files_;
};

// Descends through unnamed children only. A named child is hidden and not entered, so what lies
// inside it keeps its own state.
void hide_named_children(const Element& group) {
    for (const auto& child : group.children())
        child->name().empty() ? hide_named_children(*child) : child->hide();
}

// The first = or @ splits the wish and later ones belong to the value: "a=b=c" sets the text of a
// to "b=c". A leading + or a trailing ! on the path is tested first and wins over the mark.
void apply(stage::Stage& stage, const std::string& wish) {
    const auto mark = wish.find_first_of("=@");
    const std::string value = mark == std::string::npos ? "" : wish.substr(mark + 1);
    const std::string path = wish.substr(0, mark);
    if (path.starts_with('+')) {
        stage.root().add(path.substr(1), path.substr(1));
    } else if (path.ends_with('!')) {
        stage[path.substr(0, path.size() - 1)].hide();
    } else if (mark == std::string::npos) {
        // Showing the element alone would not do, as its named ancestors may have been hidden too,
        // so the walk goes up until there is no parent.
        for (Element* element = &stage[path]; element; element = element->parent()) element->show();
    } else if (wish[mark] == '=') {
        stage[path].set_text(base::replace_all(value, "\\n", "\n"));
    } else if (const auto number = base::parse_int(value)) {
        stage[path].go_to(*number);
    } else {
        stage[path].go_to(value);
    }
}

QImage draw_layout(const std::vector<std::string>& wishes, double scale) {
    const FolderBundle layouts("assets/layout", false);
    const FolderBundle pictures("assets/pictures", true);
    desktop::TextLayout text_layout;
    stage::Stage stage(layouts.bundle(), text_layout);
    // The pass over the root stops at named elements, so the insides of these windows need passes
    // of their own.
    for (const char* const window : {"win_main", "win_title"}) hide_named_children(stage[window]);
    hide_named_children(stage.root());
    // Order matters: "a" followed by "a!" leaves a hidden but its ancestors shown.
    for (const std::string& wish : wishes) apply(stage, wish);
    return desktop::Painter(text_layout, pictures.bundle()).photograph(stage, scale);
}

QImage draw_sheet(const std::vector<std::string>& files, int cell, int columns) {
    constexpr int gap = 20;
    columns = std::min(columns, base::count(files));
    // Rounds up: 7 files in 5 columns give (7 + 4) / 5 = 2 rows. The columns must not be zero,
    // which the required file list and the check on --columns ensure.
    const int rows = (base::count(files) + columns - 1) / columns;
    QImage sheet(columns * (cell + gap), rows * (cell + gap), QImage::Format_RGB32);
    sheet.fill(QColor(214, 222, 226));
    QPainter painter(&sheet);
    for (int i = 0; i < base::count(files); ++i) {
        const QByteArray svg = read_file(files[i]);
        const QSize size = QSvgRenderer(svg).defaultSize().scaled(cell, cell, Qt::KeepAspectRatio);
        // With a cell of 240 and 5 columns, file 6 lands at x = 1 * 260 + 10 = 270 and y = 260.
        // The whole vertical gap stays below the picture, where the caption's baseline goes.
        const QPoint corner(i % columns * (cell + gap) + gap / 2, i / columns * (cell + gap));
        painter.drawImage(corner, desktop::rasterise(svg, size));
        painter.drawText(corner + QPoint(0, size.height() + 14),
                         QString::fromStdString(fs::path(files[i]).stem()));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli("Draws layouts and pictures from their files. Run it in the project's root.");
    std::string output;
    std::vector<std::string> inputs;
    double scale = 1.5;
    int cell = 240;
    int columns = 5;

    CLI::App* const layout = cli.add_subcommand("layout", "Draw windows of the layout");
    layout->add_option("output", output, "PNG file")->required();
    layout->add_option("what", inputs, "PATH shows, PATH! hides, PATH=TEXT, PATH@FRAME, +SYMBOL");
    layout->add_option("--scale", scale, "Pixels a unit");
    CLI::App* const sheet = cli.add_subcommand("sheet", "Draw SVG files side by side");
    sheet->add_option("output", output, "PNG file")->required();
    sheet->add_option("files", inputs)->required();
    sheet->add_option("--cell", cell, "Pixels for each picture's longer side");
    sheet->add_option("--columns", columns)->check(CLI::PositiveNumber);
    cli.require_subcommand(1);
    CLI11_PARSE(cli, argc, argv);

    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Exactly one subcommand is required, so if layout was not parsed, sheet was.
    const QImage image = *layout ? draw_layout(inputs, scale) : draw_sheet(inputs, cell, columns);
    if (!image.save(QString::fromStdString(output))) throw std::runtime_error("cannot write " + output);
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << "\n";
    return 1;
}
