#pragma once
// The support screen of the Help window: logo, thank-you line, support text
// and three contact buttons (e-mail, telephone, customer portal). The window
// follows the desktop's palette, so the logo's wordmark does too.
//
// `isOpen` is told true when the view comes on screen and false when it
// leaves it (hidden, closed with its window, or destroyed while shown); the
// application keeps at most one Help window open with it.

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

#include "Sayline/Common/ChildProcess.h"
#include "Sayline/Common/ProductWebSite.h"

namespace sayline {

// Contact addresses; configuration. Defaults are the product's support desk;
// the portal is the "/support" page of the product's web site.
struct HelpContacts {
  static constexpr const char* portalPath = "/support";
  QString email = QStringLiteral("support@sayline.app");
  QString telephone = QStringLiteral("+1-555-0100");
  QString customerPortal = QString::fromLatin1(ProductWebSite::defaultAddress) + QLatin1String(portalPath);

  // The defaults, with the portal on the site the store's "ProductWebSite" names.
  static HelpContacts fromStore(const UserDefaults& defaults) {
    HelpContacts contacts;
    contacts.customerPortal = ProductWebSite::page(defaults, QLatin1String(portalPath)).toString();
    return contacts;
  }
};

class HelpView : public QWidget {
  Q_OBJECT
 public:
  using IsOpenBinding = std::function<void(bool)>;
  // Hands a link to the desktop (mail client, telephone handler, browser).
  using UrlOpener = std::function<bool(const QUrl&)>;

  explicit HelpView(IsOpenBinding isOpen, HelpContacts contacts = {},
                    UrlOpener open = openWithDesktopHandler,
                    QWidget* parent = nullptr);
  ~HelpView() override;

  QPushButton* emailButton() const { return email_; }
  QPushButton* callButton() const { return call_; }
  QPushButton* portalButton() const { return portal_; }
  QLabel* logo() const { return logo_; }

  // The link of a contact text, or nothing when the text is not a URL.
  static std::optional<QUrl> contactUrl(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  // The logo, its wordmark in the text colour of the window's palette.
  void paintLogo();
  void openContact(const QString& text);
  void setOpen(bool open);

  IsOpenBinding isOpen_;
  HelpContacts contacts_;
  UrlOpener open_;
  bool shown_ = false;
  QLabel* logo_ = nullptr;
  QLabel* thanks_;
  QLabel* support_;
  QPushButton* email_;
  QPushButton* call_;
  QPushButton* portal_;
};

}  // namespace sayline
