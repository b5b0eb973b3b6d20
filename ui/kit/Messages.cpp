#include "ui/kit/Messages.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <algorithm>
#include <memory>

#include "foundation/I_InformationApplication.h"
#include "foundation/JeuxCouleurs.h"
#include "platform/Environnement.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelArrondi.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/TraitementImage.h"

MK_DEFINIR_CLASSE(TMKCustomMessage, TMKCustomBoiteDeDialogue, nullptr)
MK_DEFINIR_CLASSE(TMKMessagesInformations, TMKCustomMessage, nullptr)
MK_DEFINIR_CLASSE(TMKCustomInformation, TMKMessagesInformations, nullptr)
MK_DEFINIR_CLASSE(TMKInformation, TMKCustomInformation, nullptr)
MK_DEFINIR_CLASSE(TMKcustomConfirmation, TMKCustomMessage, nullptr)
MK_DEFINIR_CLASSE(TMKConfirmation, TMKcustomConfirmation, nullptr)
MK_DEFINIR_CLASSE(TMKCustomMrFiche, TMKMessagesInformations, nullptr)
MK_DEFINIR_CLASSE(TMKMrFiche, TMKCustomMrFiche, nullptr)

namespace {

// TColor: blue, green, red.
constexpr TColor kBandeInformation = 0x99CC99;
constexpr TColor kBandeConfirmation = 0x9999CC;
constexpr TColor kBandeMrFiche = 0x77E4FC;

void TraiterMessagesEnAttente() {
  QEventLoop boucle;
  QTimer::singleShot(10, &boucle, &QEventLoop::quit);
  Fenetrage::ExecuterSaufPerte([&boucle] { boucle.exec(); });
}

// A picture of the resources, drawn in the reference set "Olive", in the
// shades of AJeu.
std::unique_ptr<TGraphic> ChargerImage(const Chaine& ANom, const TJeuxCouleurs& AJeu) {
  std::unique_ptr<TGraphic> image = TTraitementImage::Charger(ClassesGraphiques::Bitmap(), ANom);
  TMKbsSkinData::Recolorer(image->Image(), JeuxCouleurs::JeuDeNumero(cJeuCouleursReference), AJeu);
  return image;
}

}  // namespace

namespace MKMessages {

std::vector<TMKCustomMessage*>& ListeMessagesAffiches() {
  static std::vector<TMKCustomMessage*> liste;
  return liste;
}

std::deque<TMKCustomMessage*>& FileMessagesDifferes() {
  static std::deque<TMKCustomMessage*> file;
  return file;
}

Chaine TitreApplication() {
  if (const IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication())
    return info->GetNomLong();
  return NomExecutableSansExtension();
}

Chaine NomEtMillesimeApplication() {
  if (const IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication())
    return info->GetNomCommercial();
  return Chaine();
}

}  // namespace MKMessages

// ---- TMKCustomMessage

TMKCustomMessage::TMKCustomMessage(TComponent* AOwner, TSansInitialisation) :
    TMKCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {}

void TMKCustomMessage::InitialiserMessage(TMKBDBoutons ABoutons, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre,
                                          const Chaine& ACaption) {
  CreerBoite(ABoutons, ASkinData, nullptr, AClasseCadre, ACaption);
  OnShow = [this] { SurAffichage(); };
  AppliquerStyle();
  AppliquerIcone();
  AjusterAuCadre();
}

const TJeuxCouleurs& TMKCustomMessage::JeuCouleurs() const {
  if (const TMKbsSkinData* skin = GetMKSkinData()) return skin->SkinJeuxCouleurs();
  return JeuxCouleurs::JeuCourant();
}

void TMKCustomMessage::SetCouleurBande(TColor ACouleur) {
  FCouleurBande = ACouleur;
  if (TMKCustomPanelTitre* bande = BarreDeTitre()) bande->SetColor(ACouleur);
}

void TMKCustomMessage::AppliquerStyle() {
  SetFermer(false);
  if (TMKCustomPanelTitre* bande = BarreDeTitre()) {
    TFont police = bande->Font();
    police.Size = 9;
    police.Style.Inclure(fsBold);
    police.Color = 0x000000;
    bande->SetFont(police);
  }
  if (TMKCustomPanelArrondi* panel = PanelClient()) {
    panel->SetColor(0xFFFFFF);
    panel->SetParentColor(false);
    panel->SetParentRayonCourbure(true);
    panel->SetParentCoinsArrondis(true);
    panel->SetLargeurBordure(6);
  }
  SetBordure(true);
  SetLargeurBordure(3);
  OnPostInitSkinData = [this](TMKbsSkinData* ASkinData) { Recolorer(ASkinData); };
  const TJeuxCouleurs& jeu = JeuCouleurs();
  SetCouleurBande(jeu.CouleurClaire);
  SetColor(jeu.CouleurLight);
  const TMKCouleurActive contour(nullptr, jeu.CouleurFoncee);
  SetCouleurBordure(contour);
  Differable = false;
}

void TMKCustomMessage::Recolorer(TMKbsSkinData* ASkinData) {
  if (ASkinData != nullptr) SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  const TJeuxCouleurs& defaut = JeuxCouleurs::JeuCourant();
  const TMKCouleurActive contour(nullptr, defaut.CouleurFoncee);
  SetCouleurBordure(contour);
  SetCouleurBande(FCouleurBande);
  // The icon in the new skin's shades.
  AppliquerIcone();
  DisposerBoutons();
}

void TMKCustomMessage::SurAffichage() { DonnerFocusBoutonParDefaut(); }

void TMKCustomMessage::DonnerFocusBoutonParDefaut() {
  if (Boutons() == TMKBDBoutons{MKBFermer})
    FocusBouton(MKBFermer);
  else if (Boutons().Contient(MKBYes))
    FocusBouton(MKBYes);
}

// Displayed modally, listed meanwhile; it leaves the list however the
// display ends (a box left there would keep MessageAffiche true for ever,
// and the connection's server search would never start again).
void TMKCustomMessage::AfficherListee(TMKCustomMessage* ABoite) {
  std::vector<TMKCustomMessage*>& liste = MKMessages::ListeMessagesAffiches();
  liste.push_back(ABoite);
  struct TRetrait {
    std::vector<TMKCustomMessage*>& Liste;
    TMKCustomMessage* Boite;
    ~TRetrait() {
      const auto it = std::find(Liste.rbegin(), Liste.rend(), Boite);
      if (it != Liste.rend()) Liste.erase(std::next(it).base());
    }
  } retrait{liste, ABoite};
  ABoite->MontrerModal();
}

void TMKCustomMessage::Afficher(bool AAttendre) {
  if (!Differable) {
    AfficherListee(this);
  } else {
    MKMessages::FileMessagesDifferes().push_back(this);
    if (!AAttendre) {
      // Nobody waits for it: it goes once closed, after its turn.
      FLibererApresAffichage = true;
      return;
    }
    for (;;) {
      const std::vector<TMKCustomMessage*>& liste = MKMessages::ListeMessagesAffiches();
      const auto it = std::find_if(liste.rbegin(), liste.rend(), [](TMKCustomMessage* b) { return b->Visible(); });
      if (it == liste.rend()) break;
      if ((*it)->ModalResult() != mrNone) (*it)->Hide();
      TraiterMessagesEnAttente();
    }
  }
  std::deque<TMKCustomMessage*>& file = MKMessages::FileMessagesDifferes();
  while (!file.empty()) {
    TMKCustomMessage* boite = file.front();
    file.pop_front();
    AfficherListee(boite);
    // A box queued without waiting frees itself once closed.
    if (boite != this && boite->FLibererApresAffichage) delete boite;
  }
}

// ---- TMKMessagesInformations

TMKMessagesInformations::TMKMessagesInformations(TComponent* AOwner, TSansInitialisation) :
    TMKCustomMessage(AOwner, TSansInitialisation{}) {}

void TMKMessagesInformations::CreerMessage(const Chaine& ACaption, TMKbsSkinData* ASkinData,
                                           TClasseCadre AClasseCadre) {
  InitialiserMessage(TMKBDBoutons{MKBFermer}, ASkinData, AClasseCadre, ACaption);
}

void TMKMessagesInformations::DonnerFocusBoutonParDefaut() { FocusBouton(MKBFermer); }

// ---- information

TMKCustomInformation::TMKCustomInformation(TComponent* AOwner, TSansInitialisation) :
    TMKMessagesInformations(AOwner, TSansInitialisation{}) {}

void TMKCustomInformation::AppliquerStyle() {
  TMKMessagesInformations::AppliquerStyle();
  SetCouleurBande(kBandeInformation);
  Differable = true;
  SetCaption(LoadResString(rsMessageInformation) + u" - " + MKMessages::TitreApplication());
  SetFermer(true);
}

void TMKCustomInformation::AppliquerIcone() {
  SetImage(ChargerImage(u"MessageInformationIcone", JeuCouleurs()).get());
}

TMKInformation::TMKInformation(TComponent* AOwner) : TMKInformation(AOwner, nullptr, nullptr) {}

TMKInformation::TMKInformation(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre) :
    TMKInformation(AOwner, TSansInitialisation{}) {
  CreerMessage(Chaine(), ASkinData, AClasseCadre);
}

TMKInformation::TMKInformation(TComponent* AOwner, TSansInitialisation) :
    TMKCustomInformation(AOwner, TSansInitialisation{}) {}

// ---- confirmation

TMKcustomConfirmation::TMKcustomConfirmation(TComponent* AOwner, TSansInitialisation) :
    TMKCustomMessage(AOwner, TSansInitialisation{}) {}

void TMKcustomConfirmation::AppliquerStyle() {
  TMKCustomMessage::AppliquerStyle();
  SetCouleurBande(kBandeConfirmation);
  Differable = false;
  SetCaption(LoadResString(rsMessageConfirmation) + u" - " + MKMessages::TitreApplication());
  SetFermer(false);
}

void TMKcustomConfirmation::AppliquerIcone() {
  SetImage(ChargerImage(u"MessageConfirmationIcone", JeuCouleurs()).get());
}

TMKConfirmation::TMKConfirmation(TComponent* AOwner) :
    TMKConfirmation(AOwner, nullptr, nullptr, TMKBDBoutons{MKBYes, MKBNo}) {}

TMKConfirmation::TMKConfirmation(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre,
                                 TMKBDBoutons ABoutons) :
    TMKConfirmation(AOwner, TSansInitialisation{}) {
  InitialiserMessage(ABoutons, ASkinData, AClasseCadre, Chaine());
}

TMKConfirmation::TMKConfirmation(TComponent* AOwner, TSansInitialisation) :
    TMKcustomConfirmation(AOwner, TSansInitialisation{}) {}

// ---- assistant character

TMKCustomMrFiche::TMKCustomMrFiche(TComponent* AOwner, TSansInitialisation) :
    TMKMessagesInformations(AOwner, TSansInitialisation{}) {}

void TMKCustomMrFiche::AppliquerStyle() {
  TMKMessagesInformations::AppliquerStyle();
  SetCouleurBande(kBandeMrFiche);
  Differable = false;
  SetFermer(true);
}

void TMKCustomMrFiche::AppliquerIcone() {
  const std::unique_ptr<TGraphic> planche = ChargerImage(u"MonsieurFiche", JeuCouleurs());
  const std::unique_ptr<TGraphic> image = ImageMonsieurFiche(*planche);
  SetImage(image.get());
}

TMKMrFiche::TMKMrFiche(TComponent* AOwner) : TMKMrFiche(AOwner, nullptr, nullptr, Chaine()) {}

TMKMrFiche::TMKMrFiche(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre,
                       const Chaine& ACaption) :
    TMKMrFiche(AOwner, TSansInitialisation{}) {
  CreerMessage(ACaption, ASkinData, AClasseCadre);
}

TMKMrFiche::TMKMrFiche(TComponent* AOwner, TSansInitialisation) : TMKCustomMrFiche(AOwner, TSansInitialisation{}) {}
