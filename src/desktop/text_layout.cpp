#include "desktop/text_layout.h"

#include <sys/mman.h>

#include <QRawFont>
#include <QTextLayout>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

using stage::TextStyle;

// The font engine reads a font file through a mapping of its own, so its pages stay counted as this
// process's memory once a glyph has been read from them. They are only ever read: dropping them costs
// reading them again from the file, when a glyph that they hold is shaped anew.
void drop_pages_of_font_files() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const bool font = path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc");
        if (!font || permissions.starts_with("rw")) continue;
        const auto dash = range.find('-');
        if (dash == std::string::npos) continue;
        const std::uintptr_t from = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t to = std::stoull(range.substr(dash + 1), nullptr, 16);
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

}  // namespace

QFont font_for(const TextStyle& style, int pixel_size) {
    static const QStringList round = {"MotoyaLMaru", "SetoFont"};
    static const QStringList hand = {"SetoFont", "MotoyaLMaru"};
    QFont font(style.font == TextStyle::Font::hand ? hand : round);
    font.setPixelSize(pixel_size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

const QPainterPath& ShapedText::outline() const {
    if (!outline_.isEmpty()) return outline_;
    outline_.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : runs) {
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            outline_.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));
        }
    }
    return outline_;
}

std::unique_ptr<paint::PlacedText> TextLayout::break_lines(const std::string& text, const TextStyle& style,
                                                           paint::LinePlacer& lines) {
    QTextLayout layout(QString::fromStdString(text).replace('\n', QChar::LineSeparator),
                       font_for(style, lines.pixel_size()));
    QTextOption option;
    option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lines.width());
        const stage::Point place = lines.next(line.naturalTextWidth());
        line.setPosition({place.x, place.y - line.ascent()});
    }
    layout.endLayout();

    auto shaped = std::make_unique<ShapedText>();
    shaped->runs = layout.glyphRuns();
    QRectF glyphs;
    for (const QGlyphRun& run : shaped->runs) glyphs |= run.boundingRect();
    shaped->glyphs = {glyphs.x(), glyphs.y(), glyphs.width(), glyphs.height()};
    return shaped;
}

void TextLayout::let_go() {
    forget();
    // Each size of each font keeps an image of every glyph it has drawn; a new cache starts with none.
    // Texts still shown keep their own fonts until they are replaced.
    QFont::cleanup();
    drop_pages_of_font_files();
}

}  // namespace desktop
