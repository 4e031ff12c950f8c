// The one text layout: it measures for the game and shapes for the painter, so that what is paged
// is what is seen.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "paint/frame.h"
#include "stage/stage.h"

namespace desktop {

QFont font_for(const stage::TextStyle& style, double size);

// Glyphs placed from the top left corner of their field.
struct ShapedText : paint::LaidOutText {
    stage::TextExtent extent;
    double block_height = 0;  // with the spacing around every line
    QList<QGlyphRun> runs;

    const QPainterPath& outline() const;

private:
    mutable QPainterPath outline_;
};

class TextLayout : public stage::TextMeasurer {
public:
    stage::TextExtent measure(const std::string& text, const stage::TextStyle& style,
                              const stage::Rect& field) override;

    // Shared, so that a painter may keep what it painted while the layout forgets it.
    std::shared_ptr<const ShapedText> shape(const std::string& text, const stage::TextStyle& style,
                                            const stage::Rect& field);

    // Forgets the shaped texts, the fonts' images of their glyphs and the pages of the font files that
    // were read for them. What is shown next is shaped again from the files.
    void let_go();

private:
    using Key = std::tuple<std::string, std::array<double, 8>>;
    struct Kept {
        Key key;
        std::shared_ptr<const ShapedText> shaped;
    };

    // The texts shaped most recently, the latest first, each found through `places_`. The longest
    // unused goes when a new one would pass the bound.
    std::list<Kept> recent_;
    std::map<Key, std::list<Kept>::iterator> places_;
};

}  // namespace desktop
