#pragma once
// Every picture of the program, in one place. The SVG files under
// resources/icons are the one source of each picture; how they reach the
// screen is one build option:
//  - TARVOLIN_SVG_PICTURES (Linux): drawn from the SVG with Qt SVG, at any
//    size and scale; the first frame's pictures and the window icon come from
//    pixels rendered from those SVGs beforehand (resources/icon_pixels,
//    resources/window_icon), so the first frame parses no SVG.
//  - otherwise (Windows, where Qt SVG is not built): the host's Qt SVG renders
//    each picture at build time (tools/picture_pixels.cpp) at every size in
//    kPictureSizes and every scale in kPictureScales, into the resources as
//    ":/pictures/<name>_<width>x<height>.png". Drawn exactly at those scales,
//    smoothly scaled from the next larger one between them. The same engine
//    serves QIcon(":/icons/<name>.svg") and the style sheet's url()s, as the
//    icon-engine plugin for ".svg".

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tarvolin {

// The icon of ":/icons/<name>.svg", one per name for the whole program: pages
// and frames built again and again share it.
const QIcon& SharedIcon(const QString& name);

// That icon as a pixmap of size x size (device-independent) pixels, at the
// application's device pixel ratio.
const QPixmap& SharedPixmap(const QString& name, int size);

// The main window's icon.
const QIcon& WindowIcon();

// An icon drawn from ":/icons/<name>.svg" as Qt's own SVG icon engine draws
// one: the picture scaled into the size, keeping its proportions, and for the
// other modes the style's generated pixmap of it (unless the picture was
// added for that mode as well: then it is drawn untinted).
class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(const QString& path);

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
               QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;

 private:
  QString path_;
  unsigned untintedModes_ = 1u << QIcon::Normal;
};

// A picture at one size, in device-independent pixels.
struct PictureSize {
  const char* name;  // ":/icons/<name>.svg"
  int width;
  int height;
};

// Every picture at every size the program draws it. Without Qt SVG these are
// the sizes that are drawn crisp; a size missing here is scaled from another.
inline constexpr PictureSize kPictureSizes[] = {
    // The window icon: the title bar's and the taskbar's.
    {"app_icon", 16, 16},
    {"app_icon", 32, 32},
    // The bar's group titles and buttons, the start page, the pages' buttons.
    {"bar_chart", 32, 32},
    {"bar_chart", 40, 40},
    {"handheld", 32, 32},
    {"calculator", 32, 32},
    {"person", 32, 32},
    {"exit", 32, 32},
    {"info", 32, 32},
    {"about_person", 32, 32},
    {"building", 24, 24},
    {"building", 32, 32},
    {"monitor", 22, 22},
    {"monitor", 32, 32},
    {"speech", 32, 32},
    {"pie_chart", 32, 32},
    {"hospital_bed", 24, 24},
    {"hospital_bed", 32, 32},
    {"analysis", 32, 32},
    {"clear", 32, 32},
    // The About window's pictures.
    {"about_book", 128, 128},
    {"about_people", 128, 128},
    // The scale pages' headings and organ pictures.
    {"bandaged", 32, 32},
    {"blood_drop", 32, 32},
    {"blood_sample", 32, 32},
    {"drip", 32, 32},
    {"flasks", 32, 32},
    {"gcs_eye", 32, 32},
    {"head", 32, 32},
    {"heart", 32, 32},
    {"human", 32, 32},
    {"kidneys", 32, 32},
    {"lab_tubes", 32, 32},
    {"lungs", 32, 32},
    {"oxygen", 32, 32},
    {"scales_weight", 32, 32},
    {"syringe", 32, 32},
    {"test_tubes", 32, 32},
    {"thermometer", 32, 32},
    // The acid-base page's groups and the result indicators.
    {"grp_acid", 24, 24},
    {"grp_kidney", 24, 24},
    {"grp_resp", 24, 24},
    {"ind_down", 24, 24},
    {"ind_down", 32, 32},
    {"ind_norm", 24, 24},
    {"ind_norm", 32, 32},
    {"ind_up", 24, 24},
    {"ind_up", 32, 32},
    // The mini-calculators' button, the analysis field's button.
    {"calculator", 16, 16},
    {"analysis", 16, 16},
    // The APACHE II correction's tree.
    {"tree_0", 16, 16},
    {"tree_1", 16, 16},
    {"tree_2", 16, 16},
    {"tree_3", 16, 16},
    {"tree_4", 16, 16},
    {"tree_5", 16, 16},
    {"tree_6", 16, 16},
    {"tree_7", 16, 16},
    {"tree_8", 16, 16},
    {"tree_9", 16, 16},
    // The drop-down lists' arrow (the style sheet).
    {"combo_arrow", 8, 5},
};

// The display scales Windows offers, in percent.
inline constexpr int kPictureScales[] = {100, 125, 150, 175, 200, 250, 300};

// A size at a scale in percent, in device pixels, as Qt rounds it.
QSize ScaledPictureSize(int width, int height, int percent);

// The resource that holds a picture rendered at a size in device pixels
// (without Qt SVG).
QString PicturePixelsPath(const QString& name, const QSize& deviceSize);

#ifdef TARVOLIN_SVG_PICTURES
// The square image stored as bare pixels in the resource (premultiplied RGBA,
// uncompressed, read where it lies), or a null image where the resource is
// missing, compressed or not side x side pixels.
QImage StoredPixels(const QString& resource, int side);

// The pictures the main window shows in its first frame (the bar's group
// icons and the start page's), as pixels made beforehand from their SVGs by
// tools/window_icon_images.cpp (resources/icon_pixels/<name>_<size>.rgba).
struct PrerenderedIcon {
  const char* name;  // ":/icons/<name>.svg"
  int size;          // square, in device pixels
};

inline constexpr PrerenderedIcon kPrerenderedIcons[] = {
    {"bar_chart", 32}, {"handheld", 32}, {"calculator", 32}, {"person", 32}, {"exit", 32},
};

// The sizes Qt's X11 window asks a scalable icon for: the window icon's
// images (resources/window_icon/app_icon_<size>.rgba).
inline constexpr int kWindowIconSizes[] = {16, 32, 64, 128};

// The stored pixels of the SVG at svgPath (":/icons/<name>.svg") at size, or
// a null image where none were made.
QImage PrerenderedIconImage(const QString& svgPath, const QSize& size);

// The SVG at path rendered into size, keeping its proportions: what every
// stored picture is made from. Null when the file is not a picture.
QPixmap RenderSvg(const QString& path, const QSize& size);
#else
// The picture of ":/icons/<name>.svg" for a size in device pixels: the one
// rendered at that size, else the next larger one (the largest, if none is
// larger) smoothly scaled into it, keeping its proportions. Null for a
// picture that was not rendered at all.
QImage PictureImage(const QString& name, const QSize& deviceSize);
#endif

}  // namespace tarvolin
