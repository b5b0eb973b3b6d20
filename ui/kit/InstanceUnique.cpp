#include "ui/kit/InstanceUnique.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

#include "platform/AppelInstance.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "platform/VerrouNomme.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/WidgetControle.h"

namespace {

// The longest slot name, as the names' fixed buffers held them.
constexpr size_t kLongueurNomMax = 126;

struct TSlotInstance {
  TVerrouNomme Verrou;
  TPointAppelInstance Point;
  Chaine ClasseFenetre;
};

// The slots this process holds, to its end. Made after the main loop, so
// that the call points go before the loop they listen on.
struct TSlotsInstance {
  TSlotsInstance() { ContexteBouclePrincipale(); }
  std::vector<std::unique_ptr<TSlotInstance>> Tenus;
  QPointer<QWidget> FenetrePrincipale;
};

TSlotsInstance& EtatSlots() {
  static TSlotsInstance etat;
  return etat;
}

// The application's title: its program's name, as an application's title
// is until it is given one.
Chaine TitreSansChemin() {
  const Chaine titre = NomExecutableSansExtension();
  const size_t fin = titre.find_last_of(u"\\:");
  return fin == Chaine::npos ? titre : titre.substr(fin + 1);
}

TCustomForm* FicheDe(QWidget* AFenetre) {
  auto* widget = dynamic_cast<TWidgetControle*>(AFenetre);
  return widget != nullptr ? dynamic_cast<TCustomForm*>(widget->Controle()) : nullptr;
}

TCustomForm* FenetreAMontrer(const Chaine& AClasseFenetre) {
  if (!Fenetrage::Ouvert()) return nullptr;
  if (AClasseFenetre.empty()) return FicheDe(EtatSlots().FenetrePrincipale.data());
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (TCustomForm* fiche = FicheDe(fenetre); fiche != nullptr && fiche->ClassName() == AClasseFenetre) return fiche;
  return nullptr;
}

void JournaliserAppelImpossible(const Chaine& ARaison) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteWarning), LoadResString(rsInstanceTitre),
                               Format(LoadResString(rsInstanceAppelImpossible), {ARaison}), 1);
}

}  // namespace

bool InstanceDejaLancee(const Chaine& ANomSlot, const Chaine& AClasseFenetre) {
  Chaine nom = u"Global\\" + (ANomSlot.empty() ? TitreSansChemin() : ANomSlot);
  if (nom.size() > kLongueurNomMax) nom.resize(kLongueurNomMax);
  auto slot = std::make_unique<TSlotInstance>();
  switch (slot->Verrou.Prendre(nom)) {
    case TVerrouNomme::vnAccesRefuse:
      // Another user's copy holds the slot: its window is out of reach.
      return true;
    case TVerrouNomme::vnDejaTenu:
      TPointAppelInstance::Appeler(nom);
      return true;
    case TVerrouNomme::vnPris: break;
  }
  slot->ClasseFenetre = AClasseFenetre.substr(0, kLongueurNomMax);
  Chaine raison;
  TSlotInstance* tenu = slot.get();
  // Without its call point the slot still marks this copy; a later copy
  // then answers true without bringing it forward.
  if (!slot->Point.Ouvrir(nom, [tenu] { MontrerFenetreInstance(tenu->ClasseFenetre); }, raison))
    JournaliserAppelImpossible(raison);
  EtatSlots().Tenus.push_back(std::move(slot));
  return false;
}

// A later copy asked: the window comes back from the task bar and to the
// front.
void MontrerFenetreInstance(const Chaine& AClasseFenetre) {
  TCustomForm* fiche = FenetreAMontrer(AClasseFenetre);
  if (fiche == nullptr) return;
  QWidget* fenetre = fiche->Widget();
  if (fenetre->isMinimized()) fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
  fiche->Show();
  fenetre->raise();
  fenetre->activateWindow();
}

void DefinirFenetreInstance(TCustomForm* AFiche) {
  EtatSlots().FenetrePrincipale = AFiche != nullptr ? AFiche->Widget() : nullptr;
}
