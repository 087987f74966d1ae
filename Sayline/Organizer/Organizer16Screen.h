/*
 * Holds the set-up page and the stream page in one QStackedWidget and hands out pointers to the
 * widgets on them. The private build functions return the sections, and the members keep the
 * widgets that later updates need to reach. No chosen value is stored here: the fields are the
 * state reference, the navigator, widget pointers and two flags, so a choice lives in
 * Organizer16View and a widget only displays it.
 */
#pragma once
// The organizer set-up screen (layout only): the stream-details, on-device
// engine, description and start cards over the brand gradient, the "Switch
// Modes" bar, and the stream screen opened from the start card on a page of
// its own. Follows Organizer16View and forwards every action to it.
//
// Appearing runs the state's appearance set-up and reads the input devices;
// hiding ends the network watch. A stream link creates its screen only when
// followed, through the navigator (a stand-in page when it has none).
// Thread: main thread. The state and navigator must outlive the screen.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

#include "Sayline/Common/StreamNavigator.h"
#include "Sayline/Common/TapLabel.h"
#include "Sayline/Organizer/Organizer16View.h"

class QMessageBox;

namespace sayline {

class Organizer16Screen : public QWidget {
  Q_OBJECT
 public:
  // `navigator` may be null: every stream link then opens the stand-in page.
  Organizer16Screen(Organizer16View& state, StreamNavigator* navigator, QWidget* parent = nullptr);

  // A const screen still gives a mutable state, so a caller can change the set-up through it.
  Organizer16View& state() const { return state_; }
  QWidget* setupPage() const { return setupPage_; }
  // Reads stack_ directly, so the constructor must have set it; QStackedWidget returns null while
  // it holds no page.
  QWidget* currentPage() const { return stack_->currentWidget(); }
  QWidget* streamScreen() const { return streamScreen_; }

  // These pointers stay owned by the screen's widget tree, so callers must not delete them. While
  // the stream page is current, the stack hides the set-up page, so isVisible() is false for every
  // widget on it; isHidden() still tells whether one was hidden itself.
  QFrame* streamCard() const { return streamCard_; }
  QFrame* onDeviceCard() const { return onDeviceCard_; }
  QFrame* descriptionCard() const { return descriptionCard_; }
  QFrame* startCard() const { return startCard_; }
  QComboBox* devicePicker() const { return devicePicker_; }
  QLabel* noDeviceLabel() const { return noDeviceLabel_; }
  QPushButton* nameButton() const { return nameButton_; }
  QLabel* nameValueLabel() const { return nameValue_; }
  TapLabel* onDeviceTitle() const { return onDeviceTitle_; }
  QCheckBox* onDeviceSwitch() const { return onDeviceSwitch_; }
  QLabel* storageWarning() const { return storageWarning_; }
  QComboBox* accuracyPicker() const { return accuracyPicker_; }
  QToolButton* accuracyInfoButton() const { return accuracyInfo_; }
  QLineEdit* customModelField() const { return customModelField_; }
  QWidget* advancedSection() const { return advanced_; }
  QCheckBox* chromeSwitch() const { return chromeSwitch_; }
  QComboBox* encoderPicker() const { return encoderPicker_; }
  QComboBox* decoderPicker() const { return decoderPicker_; }
  QPushButton* viewModelsButton() const { return viewModels_; }
  QPushButton* deleteModelsButton() const { return deleteModels_; }
  QLabel* modelManagementLabel() const { return modelOutput_; }
  QLabel* incompatibilityWarning() const { return incompatible_; }
  QWidget* downloadBlock() const { return downloadBlock_; }
  QPushButton* downloadButton() const { return downloadButton_; }
  QLineEdit* descriptionField() const { return descriptionField_; }
  QWidget* progressRow() const { return progressRow_; }
  QProgressBar* progressBar() const { return progressBar_; }
  QLabel* progressTextLabel() const { return progressText_; }
  QLabel* progressPercentLabel() const { return progressPercent_; }
  QComboBox* outputLanguagePicker() const { return languagePicker_; }
  QWidget* outputLanguageRow() const { return languageRow_; }
  QPushButton* streamLinkButton() const { return streamLink_; }
  QLabel* analyzerNotice() const { return notice_; }
  QLabel* localOnlyNote() const { return localOnly_; }
  QPushButton* basicStreamButton() const { return basicLink_; }
  QProgressBar* spinner() const { return spinner_; }
  QPushButton* switchModesButton() const { return switchModes_; }
  QLabel* loadErrorLabel() const { return loadError_; }
  // Not inline like the other accessors: QMessageBox is only forward-declared here, and a QPointer
  // needs the complete type to give back its raw pointer.
  QMessageBox* openAlert() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Qt also sends show and hide events when the window is minimised and restored, so this pair can
  // run many times in one screen's life.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Setting a palette, font or style sheet on this widget from here can send another change event
  // and re-enter the function.
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildSetupPage();
  QFrame* buildStreamCard(QWidget* parent);
  QFrame* buildOnDeviceCard(QWidget* parent);
  QFrame* buildDescriptionCard(QWidget* parent);
  QFrame* buildStartCard(QWidget* parent);
  QWidget* buildBottomBar(QWidget* parent);
  // Qt's setChecked() and setCurrentIndex() emit change signals even when code calls them, so
  // refreshing a widget can reach the handler meant for the user's own change.
  // QLineEdit::setText() emits textChanged but not textEdited, and moves the cursor to the end.
  void sync();
  void syncAlerts();
  void openStream(StreamDestination destination);
  // QStackedWidget::removeWidget() takes a page out without deleting it, so removal alone leaves
  // streamScreen_ set.
  void closeStream();

  // A reference cannot be reseated, so following another state takes a new screen.
  Organizer16View& state_;
  StreamNavigator* navigator_;
  // Has no default value, unlike the widget pointers below, so the constructor must set it.
  QStackedWidget* stack_;
  QWidget* setupPage_ = nullptr;
  // Becomes null by itself once the page is destroyed; after deleteLater() it stays set until the
  // event loop performs the deletion.
  QPointer<QWidget> streamScreen_;
  // Both flags are plain bools without a lock, which relies on the main-thread rule.
  bool opening_ = false;
  bool syncing_ = false;

  QFrame* streamCard_ = nullptr;
  QLabel* streamTitle_ = nullptr;
  QLabel* deviceCaption_ = nullptr;
  QComboBox* devicePicker_ = nullptr;
  QLabel* noDeviceLabel_ = nullptr;
  QPushButton* nameButton_ = nullptr;
  QWidget* nameRow_ = nullptr;
  QLabel* nameCaption_ = nullptr;
  QLabel* nameValue_ = nullptr;

  QFrame* onDeviceCard_ = nullptr;
  TapLabel* onDeviceTitle_ = nullptr;
  QCheckBox* onDeviceSwitch_ = nullptr;
  QLabel* storageWarning_ = nullptr;
  QWidget* accuracyBlock_ = nullptr;
  QLabel* accuracyCaption_ = nullptr;
  QComboBox* accuracyPicker_ = nullptr;
  QToolButton* accuracyInfo_ = nullptr;
  QLineEdit* customModelField_ = nullptr;
  QWidget* advanced_ = nullptr;
  QCheckBox* chromeSwitch_ = nullptr;
  QLabel* advancedHeading_ = nullptr;
  QLabel* encoderCaption_ = nullptr;
  QLabel* decoderCaption_ = nullptr;
  QComboBox* encoderPicker_ = nullptr;
  QComboBox* decoderPicker_ = nullptr;
  QPushButton* viewModels_ = nullptr;
  QPushButton* deleteModels_ = nullptr;
  QLabel* modelOutput_ = nullptr;
  QLabel* incompatible_ = nullptr;
  QWidget* downloadBlock_ = nullptr;
  QPushButton* downloadButton_ = nullptr;
  QLabel* downloadHint_ = nullptr;
  QLabel* loadError_ = nullptr;

  QFrame* descriptionCard_ = nullptr;
  QLabel* descriptionCaption_ = nullptr;
  QLineEdit* descriptionField_ = nullptr;

  QFrame* startCard_ = nullptr;
  QWidget* progressRow_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QLabel* progressText_ = nullptr;
  QLabel* progressPercent_ = nullptr;
  QWidget* languageRow_ = nullptr;
  QLabel* languageCaption_ = nullptr;
  QComboBox* languagePicker_ = nullptr;
  QPushButton* streamLink_ = nullptr;
  QLabel* notice_ = nullptr;
  QLabel* localOnly_ = nullptr;
  QPushButton* basicLink_ = nullptr;
  QProgressBar* spinner_ = nullptr;
  QPushButton* switchModes_ = nullptr;

  // Each pointer clears itself when its box is destroyed, so a box that deletes itself on closing
  // leaves no dangling pointer.
  QPointer<QMessageBox> accuracyAlert_;
  QPointer<QMessageBox> internetAlert_;
};

}  // namespace sayline
