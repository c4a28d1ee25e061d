#pragma once

#include <QObject>

namespace huelark {

// The sizes that recur across screens, in logical pixels, so a screen says
// "the page margin" rather than repeating 16. Colors live in AppTheme.
class AppMetrics : public QObject {
    Q_OBJECT
    // Inside every page, around its content.
    Q_PROPERTY(int pageMargin MEMBER m_pageMargin CONSTANT)
    // Between the blocks of a page (field, boxes, swatch, buttons).
    Q_PROPERTY(int sectionGap MEMBER m_sectionGap CONSTANT)
    // Between rows of one block, such as the channel sliders.
    Q_PROPERTY(int rowGap MEMBER m_rowGap CONSTANT)
    // Between neighbours in a row, and between an icon and its label.
    Q_PROPERTY(int itemGap MEMBER m_itemGap CONSTANT)
    // Between the swatch and its copy chip.
    Q_PROPERTY(int chipGap MEMBER m_chipGap CONSTANT)
    // The widest a page's content grows, inside its margin: beyond a compact
    // window (Material's medium and expanded classes, 600 and up) it stays a
    // readable column in the middle.
    Q_PROPERTY(int contentMaxWidth MEMBER m_contentMaxWidth CONSTANT)

    Q_PROPERTY(int buttonMinimumHeight MEMBER m_buttonMinimumHeight CONSTANT)
    Q_PROPERTY(int buttonPadding MEMBER m_buttonPadding CONSTANT)
    Q_PROPERTY(int buttonRadius MEMBER m_buttonRadius CONSTANT)
    Q_PROPERTY(int chipHeight MEMBER m_chipHeight CONSTANT)
    Q_PROPERTY(int chipRadius MEMBER m_chipRadius CONSTANT)
    Q_PROPERTY(int fieldHeight MEMBER m_fieldHeight CONSTANT)
    Q_PROPERTY(int fieldPadding MEMBER m_fieldPadding CONSTANT)
    Q_PROPERTY(int fieldRadius MEMBER m_fieldRadius CONSTANT)
    Q_PROPERTY(int iconButtonSize MEMBER m_iconButtonSize CONSTANT)
    Q_PROPERTY(int titleBarHeight MEMBER m_titleBarHeight CONSTANT)
    Q_PROPERTY(int tabHeight MEMBER m_tabHeight CONSTANT)
    Q_PROPERTY(int tabIndicatorHeight MEMBER m_tabIndicatorHeight CONSTANT)
    Q_PROPERTY(int cardRadius MEMBER m_cardRadius CONSTANT)
    // The drawer's corners on the side facing the page.
    Q_PROPERTY(int drawerRadius MEMBER m_drawerRadius CONSTANT)

    // Font pixel sizes. The Material 3 type scale's roles the screens use:
    Q_PROPERTY(int headlineSmallSize MEMBER m_headlineSmallSize CONSTANT)
    Q_PROPERTY(int titleLargeSize MEMBER m_titleLargeSize CONSTANT)
    Q_PROPERTY(int titleMediumSize MEMBER m_titleMediumSize CONSTANT)
    Q_PROPERTY(int bodyLargeSize MEMBER m_bodyLargeSize CONSTANT)
    Q_PROPERTY(int bodyMediumSize MEMBER m_bodyMediumSize CONSTANT)
    Q_PROPERTY(int bodySmallSize MEMBER m_bodySmallSize CONSTANT)
    Q_PROPERTY(int labelLargeSize MEMBER m_labelLargeSize CONSTANT)
    // and the sizes of single elements that sit off that scale: the title
    // bar's title (also the start-up error's heading, which stands in for a
    // title bar), the name in the drawer's header, the code on a color swatch,
    // the label of the Random tab's generate button, and the shareable sheet's
    // heading and credit line, which are fixed so every shared sheet looks alike.
    Q_PROPERTY(int titleBarTitleSize MEMBER m_titleBarTitleSize CONSTANT)
    Q_PROPERTY(int drawerNameSize MEMBER m_drawerNameSize CONSTANT)
    Q_PROPERTY(int swatchCodeSize MEMBER m_swatchCodeSize CONSTANT)
    Q_PROPERTY(int prominentButtonLabelSize MEMBER m_prominentButtonLabelSize CONSTANT)
    Q_PROPERTY(int sheetHeadingSize MEMBER m_sheetHeadingSize CONSTANT)
    Q_PROPERTY(int sheetCreditSize MEMBER m_sheetCreditSize CONSTANT)

    // The keyboard focus ring: its stroke, and its distance outside the control.
    Q_PROPERTY(int focusRingWidth MEMBER m_focusRingWidth CONSTANT)
    Q_PROPERTY(int focusRingOffset MEMBER m_focusRingOffset CONSTANT)

    // The window: the size it opens at when the screen has room, the smallest
    // size the layout is made for, and what the window manager's frame may
    // take on top of the window itself.
    Q_PROPERTY(int windowWidth MEMBER m_windowWidth CONSTANT)
    Q_PROPERTY(int windowHeight MEMBER m_windowHeight CONSTANT)
    Q_PROPERTY(int windowMinimumWidth MEMBER m_windowMinimumWidth CONSTANT)
    Q_PROPERTY(int windowMinimumHeight MEMBER m_windowMinimumHeight CONSTANT)
    Q_PROPERTY(int windowFrameAllowance MEMBER m_windowFrameAllowance CONSTANT)

public:
    explicit AppMetrics(QObject *parent = nullptr);

private:
    const int m_pageMargin = 16;
    const int m_sectionGap = 32;
    const int m_rowGap = 16;
    const int m_itemGap = 8;
    const int m_chipGap = 12;
    const int m_contentMaxWidth = 600;

    const int m_buttonMinimumHeight = 50;
    const int m_buttonPadding = 16;
    const int m_buttonRadius = 12;
    const int m_chipHeight = 32;
    const int m_chipRadius = 8;
    const int m_fieldHeight = 56;
    const int m_fieldPadding = 16;
    const int m_fieldRadius = 4;
    const int m_iconButtonSize = 40;
    const int m_titleBarHeight = 64;
    const int m_tabHeight = 72;
    const int m_tabIndicatorHeight = 3;
    const int m_cardRadius = 12;
    const int m_drawerRadius = 16;

    const int m_headlineSmallSize = 24;
    const int m_titleLargeSize = 22;
    const int m_titleMediumSize = 16;
    const int m_bodyLargeSize = 16;
    const int m_bodyMediumSize = 14;
    const int m_bodySmallSize = 12;
    const int m_labelLargeSize = 14;
    const int m_titleBarTitleSize = 20;
    const int m_drawerNameSize = 20;
    const int m_swatchCodeSize = 20;
    const int m_prominentButtonLabelSize = 18;
    const int m_sheetHeadingSize = 24;
    const int m_sheetCreditSize = 12;

    const int m_focusRingWidth = 3;
    const int m_focusRingOffset = 2;

    const int m_windowWidth = 440;
    const int m_windowHeight = 860;
    const int m_windowMinimumWidth = 360;
    const int m_windowMinimumHeight = 560;
    const int m_windowFrameAllowance = 40;
};

} // namespace huelark
