#include "desktop/text_layout.h"

#include <sys/mman.h>

#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/number.h"

namespace desktop {
namespace {

using stage::TextStyle;

// Twice as many as the most that one screen shows and measures between two frames, at 80 or so, so that
// a screen and the one before it stay shaped; more would only fill with texts of earlier runs.
constexpr std::size_t texts_kept = 200;

ShapedText shape_at(double size, const std::string& text, const TextStyle& style, double width) {
    QTextLayout layout(QString::fromStdString(text).replace('\n', QChar::LineSeparator),
                       font_for(style, size));
    QTextOption option;
    option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    ShapedText shaped;
    const double pitch = size * style.line_height;
    const double share_before = base::code(style.horizontal) / 2.0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
        line.setLineWidth(width);
        // The em box of a Japanese glyph sits in the middle of the line, whichever font supplied it.
        const double baseline = lines * pitch + (pitch - size) / 2 + size * 0.87;
        line.setPosition({(width - line.naturalTextWidth()) * share_before, baseline - line.ascent()});
        shaped.extent.width = std::max(shaped.extent.width, line.naturalTextWidth());
    }
    layout.endLayout();
    shaped.extent.lines = std::max(lines, 1);
    // The spacing below the last line is not part of the text.
    shaped.extent.height = shaped.extent.lines * pitch - (pitch - size) / 2;
    shaped.block_height = shaped.extent.lines * pitch;
    shaped.runs = layout.glyphRuns();
    return shaped;
}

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

QFont font_for(const TextStyle& style, double size) {
    static const QStringList round = {"MotoyaLMaru", "SetoFont"};
    static const QStringList hand = {"SetoFont", "MotoyaLMaru"};
    QFont font(style.font == TextStyle::Font::hand ? hand : round);
    font.setPixelSize(std::max(base::round_int(size), 1));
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

stage::TextExtent TextLayout::measure(const std::string& text, const TextStyle& style,
                                      const stage::Rect& field) {
    return shape(text, style, field)->extent;
}

std::shared_ptr<const ShapedText> TextLayout::shape(const std::string& text, const TextStyle& style,
                                                    const stage::Rect& field) {
    Key key{text,
            {style.size, style.min_size, style.line_height, field.width, field.height, 1.0 * style.wrap,
             1.0 * base::code(style.font), 1.0 * base::code(style.horizontal)}};
    if (const auto known = places_.find(key); known != places_.end()) {
        recent_.splice(recent_.begin(), recent_, known->second);
        return known->second->shaped;
    }

    ShapedText shaped = shape_at(style.size, text, style, field.width);
    for (double size = style.size - 1; style.min_size > 0 && size >= style.min_size; --size) {
        if (shaped.extent.fits(field)) break;
        shaped = shape_at(size, text, style, field.width);
    }
    if (recent_.size() >= texts_kept) {
        places_.erase(recent_.back().key);
        recent_.pop_back();
    }
    recent_.push_front({key, std::make_shared<const ShapedText>(std::move(shaped))});
    places_.emplace(std::move(key), recent_.begin());
    return recent_.front().shaped;
}

void TextLayout::let_go() {
    places_.clear();
    recent_.clear();
    // Each size of each font keeps an image of every glyph it has drawn; a new cache starts with none.
    // Texts still shown keep their own fonts until they are replaced.
    QFont::cleanup();
    drop_pages_of_font_files();
}

}  // namespace desktop
