#include "ui/kit/DialogueEnregistrementSimple.h"

#include <QtCore/QDir>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include "storage/TraitementsExternesBase.h"
#include "ui/kit/QtKit.h"

namespace DialogueEnregistrementSimple {

namespace {

using QtKit::DepuisQt;
using QtKit::VersQt;

// The object name by which the tests find the dialog.
constexpr char kNomDialogue[] = "DialogueEnregistrementSimple";

std::vector<Chaine> Decouper(const Chaine& ATexte, char16_t ASeparateur) {
  std::vector<Chaine> morceaux;
  size_t debut = 0;
  for (;;) {
    const size_t fin = ATexte.find(ASeparateur, debut);
    morceaux.push_back(ATexte.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut));
    if (fin == Chaine::npos) return morceaux;
    debut = fin + 1;
  }
}

Chaine SansEspacesAutour(const Chaine& ATexte) {
  const size_t debut = ATexte.find_first_not_of(u' ');
  if (debut == Chaine::npos) return Chaine();
  return ATexte.substr(debut, ATexte.find_last_not_of(u' ') - debut + 1);
}

QFileDialog* DialogueOuvert() {
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (auto* dialogue = qobject_cast<QFileDialog*>(fenetre);
        dialogue != nullptr && dialogue->isVisible() && dialogue->objectName() == QLatin1String(kNomDialogue))
      return dialogue;
  return nullptr;
}

}  // namespace

std::vector<Chaine> Filtres(const Chaine& AFiltre) {
  std::vector<Chaine> filtres;
  const std::vector<Chaine> morceaux = Decouper(AFiltre, u'|');
  for (size_t i = 0; i < morceaux.size(); i += 2) {
    const Chaine description = SansEspacesAutour(morceaux[i]);
    Chaine motifs;
    if (i + 1 < morceaux.size())
      for (const Chaine& motif : Decouper(morceaux[i + 1], u';'))
        if (const Chaine m = SansEspacesAutour(motif); !m.empty()) motifs += (motifs.empty() ? u"" : u" ") + m;
    if (motifs.empty()) continue;
    const Chaine entreParentheses = u"(" + motifs + u")";
    if (description.empty())
      filtres.push_back(motifs);
    else if (description.size() >= entreParentheses.size() &&
             description.compare(description.size() - entreParentheses.size(), Chaine::npos, entreParentheses) == 0)
      filtres.push_back(description);
    else
      filtres.push_back(description + u" " + entreParentheses);
  }
  return filtres;
}

bool Choisir(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom) {
  QFileDialog dialogue(QApplication::activeWindow(), VersQt(ADialogue.Titre));
  dialogue.setObjectName(QLatin1String(kNomDialogue));
  dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
  // Whether to replace an existing file is the base's question.
  dialogue.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  dialogue.setFileMode(QFileDialog::AnyFile);
  dialogue.setWindowModality(Qt::ApplicationModal);
  if (!ADialogue.RepertoireInitial.empty()) dialogue.setDirectory(VersQt(ADialogue.RepertoireInitial));
  QStringList filtres;
  for (const Chaine& filtre : Filtres(ADialogue.Filtre)) filtres << VersQt(filtre);
  if (!filtres.isEmpty()) dialogue.setNameFilters(filtres);
  Chaine suffixe = ADialogue.Extension;
  if (!suffixe.empty() && suffixe.front() == u'.') suffixe.erase(0, 1);
  dialogue.setDefaultSuffix(VersQt(suffixe));
  if (!ADialogue.NomFichier.empty()) dialogue.selectFile(VersQt(ADialogue.NomFichier));
  if (dialogue.exec() != QDialog::Accepted) return false;
  const QStringList choisis = dialogue.selectedFiles();
  if (choisis.isEmpty() || choisis.front().isEmpty()) return false;
  ANom = DepuisQt(QDir::toNativeSeparators(choisis.front()));
  return true;
}

bool RepondreDialogueOuvert(const Chaine& ANom, TDescription* ADescription) {
  QFileDialog* dialogue = DialogueOuvert();
  if (dialogue == nullptr) return false;
  if (ADescription != nullptr) {
    ADescription->Titre = DepuisQt(dialogue->windowTitle());
    ADescription->Repertoire = DepuisQt(dialogue->directory().absolutePath());
    const auto* champ = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ADescription->Fichier = champ != nullptr ? DepuisQt(champ->text()) : Chaine();
    ADescription->Filtres.clear();
    for (const QString& filtre : dialogue->nameFilters()) ADescription->Filtres.push_back(DepuisQt(filtre));
    ADescription->Suffixe = DepuisQt(dialogue->defaultSuffix());
    ADescription->Natif = !dialogue->testOption(QFileDialog::DontUseNativeDialog);
    ADescription->Enregistrement = dialogue->acceptMode() == QFileDialog::AcceptSave;
    ADescription->Modal = dialogue->isModal();
  }
  if (ANom.empty()) {
    dialogue->reject();
    return true;
  }
  // As typed by a user: the dialog completes and checks it on acceptance.
  if (auto* champ = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) champ->setText(VersQt(ANom));
  // The dialog's own acceptance (a protected slot), as its Save button
  // calls it.
  QMetaObject::invokeMethod(dialogue, "accept", Qt::DirectConnection);
  return true;
}

}  // namespace DialogueEnregistrementSimple
