// The desktop's side of the text layout (paint/text_layout.h): Qt's fonts break and shape the lines.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <memory>
#include <string>

#include "paint/text_layout.h"

namespace desktop {

// The style's fonts at a size in whole pixels (paint::pixel_size).
QFont font_for(const stage::TextStyle& style, int pixel_size);

// Glyphs placed from the top left corner of the block of lines.
struct ShapedText : paint::PlacedText {
    QList<QGlyphRun> runs;

    const QPainterPath& outline() const;

private:
    mutable QPainterPath outline_;
};

// Lines as Qt breaks and shapes them in the game's fonts.
class TextLayout final : public paint::TextLayout {
public:
    std::shared_ptr<const ShapedText> shape(const std::string& text, const stage::TextStyle& style,
                                            const stage::Rect& field) {
        return std::static_pointer_cast<const ShapedText>(placed(text, style, field));
    }

    // Forgets the shaped texts, the fonts' images of their glyphs and the pages of the font files that
    // were read for them. What is shown next is shaped again from the files.
    void let_go();

private:
    std::unique_ptr<paint::PlacedText> break_lines(const std::string& text, const stage::TextStyle& style,
                                                   paint::LinePlacer& lines) override;
};

}  // namespace desktop
