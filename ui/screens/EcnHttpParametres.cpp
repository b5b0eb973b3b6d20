#include "ui/screens/EcnHttpParametres.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/AdressesIPv4.h"
#include "platform/Bitmap.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/I_MonsieurFiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/kit/TraitementImage.h"
#include "web/GettersServeurHttp.h"
#include "ui/screens/ConstructionEcran.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TFicheParametres, TMKSkinFrame, nullptr)

namespace {

constexpr int32_t cLongueurPortMax = 5;
// The main window's central panel: the rows of the longest addresses
// (a dotted address of 15 characters, a port of 5, the teachers' mobile
// page) need all of it.
constexpr int32_t cLargeurCadre = 784;
constexpr int32_t cMarge = 8;
constexpr int32_t cHauteurLigneEspace = 24;
// A space row spans its group; its columns, this far apart, start this far
// from its left.
constexpr int32_t cMargeLigne = 2;
constexpr int32_t cGaucheLigne = 4;
constexpr int32_t cEcartColonnes = 6;
constexpr const char16_t* cPortSansNumero = u"80";
constexpr const char16_t* cAdresseToutes = u"0.0.0.0";

struct TypeLigneEspace {
  const TResourceString* Libelle;
  TypeGenreEspace Espace;
  // Mobile_Commun: no mobile version.
  TypeGenreEspace Mobile;
};

// The rows, top to bottom.
const std::array<TypeLigneEspace, 7> kLignesEspaces{{
    {&rsEcrPageCommune, Espace_Commun, Mobile_Commun},
    {&rsEcrEspaceProfesseurs, Espace_Professeur, Mobile_Professeur},
    {&rsEcrEspaceVieScolaire, Espace_Etablissement, Mobile_Commun},
    {&rsEcrEspaceParents, Espace_Parent, Mobile_Parent},
    {&rsEcrEspaceEleves, Espace_Eleve, Mobile_Eleve},
    {&rsEcrEspaceEntreprise, Espace_Entreprise, Mobile_Commun},
    {&rsEcrEspaceAcademie, Espace_Academie, Mobile_Commun},
}};

constexpr int32_t cNombreGenres = 14;

}  // namespace

struct TFicheParametres::TPrive {
  struct TLigne {
    TMKSkinPanel* Panel = nullptr;
    TLibelleEcran* Libelle = nullptr;
    TMKSkinCheckBox* Case = nullptr;
    TMKSkinCheckBox* CaseMobile = nullptr;
    TLibelleEcran* Url = nullptr;
    TLibelleEcran* UrlMobile = nullptr;
    TMKSkinPanel* Separateur = nullptr;
  };
  std::array<TLigne, kLignesEspaces.size()> Lignes;
  Chaine AdresseIP;
};

TFicheParametres::TFicheParametres(TComponent* AOwner) : TMKSkinFrame(AOwner), F(std::make_unique<TPrive>()) {}

TFicheParametres::~TFicheParametres() = default;

TFicheParametres* TFicheParametres::Creer(TComponent* AOwner, TWinControl* AParent,
                                          const IPtr<IGestionPublicationServeurHttp>& AGestion,
                                          TMKbsSkinData* ASkinData) {
  auto* cadre = new TFicheParametres(AOwner);
  cadre->FGestionPublication = AGestion;
  if (AParent != nullptr) cadre->SetParent(AParent);
  if (ASkinData != nullptr) cadre->SetMKSkinData(ASkinData);
  cadre->MKSkinFrameCreate();
  return cadre;
}

Chaine TFicheParametres::ConstruireUrl(const Chaine& AAdresse, const Chaine& APort, const Chaine& APage) {
  Chaine url = u"http://" + AAdresse;
  if (APort != cPortSansNumero) url += u":" + APort;
  if (!APage.empty()) url += u"/" + APage;
  return url;
}

TFicheParametres::TSourceAdressesIPv4 TFicheParametres::SourceAdressesIPv4 = &AdressesIPv4Locales;

Chaine TFicheParametres::AdressePublication(const Chaine& AAdresseEcoute) {
  const Chaine adresse = Trim(AAdresseEcoute);
  return adresse.empty() || adresse == cAdresseToutes ? AdresseIPPoste() : adresse;
}

Chaine TFicheParametres::AdresseIPPoste() {
  for (uint32_t adresse : SourceAdressesIPv4())
    // The first number of the dotted text is the lowest byte.
    if ((adresse & 0xFFu) != 127u) return TexteIPv4(adresse);
  return u"127.0.0.1";
}

void TFicheParametres::MKSkinFrameCreate() {
  if (!FGestionPublication) FGestionPublication = GestionPublicationServeurHttp();
  Name = u"FicheParametres";
  SetBounds(0, 0, cLargeurCadre, 470);
  SetColor(0xFFFFFF);

  FPanelTitre = PanelTitreCadre(this, LoadResString(rsEcrParametresPublication));
  // Its help page, "MFicheTestPagesNet", is the assistant's help service's
  // (this program carries none: no hint, no box).
  FPanelTitre->SetBoutonAide(true);
  FPanelTitre->OnBoutonAideClick = [] {
    if (const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche())
      assistant->AfficherAide(u"MFicheTestPagesNet");
  };
  if (const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche()) {
    Chaine titre;
    assistant->GetTitreAide(u"MFicheTestPagesNet", titre);
    FPanelTitre->SetHintBoutonAide(titre);
  }

  int32_t haut = 24 + cMarge;
  FLabelAdresse = new TLibelleEcran(this);
  FLabelAdresse->Name = u"LabelAdresse";
  FLabelAdresse->SetParent(this);
  FLabelAdresse->SetCaption(LoadResString(rsEcrAdresseIPPoste));
  const int32_t largeurAdresse = LargeurTexte(FLabelAdresse->Font(), FLabelAdresse->Caption());
  FLabelAdresse->SetBounds(cMarge, haut, largeurAdresse, 21);
  FLabelAdresseIP = new TLibelleEcran(this);
  FLabelAdresseIP->Name = u"LabelAdresseIP";
  FLabelAdresseIP->SetParent(this);
  FLabelAdresseIP->SetBounds(cMarge + largeurAdresse, haut, 110, 21);
  TFont gras = FLabelAdresseIP->Font();
  gras.Style.Inclure(fsBold);
  FLabelAdresseIP->SetFont(gras);
  FLabelPort = new TLibelleEcran(this);
  FLabelPort->Name = u"LabelPort";
  FLabelPort->SetParent(this);
  FLabelPort->SetCaption(LoadResString(rsEcrNumeroPort));
  const int32_t largeurPort = LargeurTexte(FLabelPort->Font(), FLabelPort->Caption());
  FLabelPort->SetBounds(FLabelAdresseIP->Left() + FLabelAdresseIP->Width() + cMarge, haut, largeurPort, 21);
  FPortHttp = ChampEnPlaceEcran(this, this, u"PortHttp", FLabelPort->Left() + largeurPort + 4, haut, 50, 21);
  FPortHttp->OnClick = [this] { PortHttpClick(); };
  FPortHttp->OnCaptionChange = [this] { PortHttpChange(); };
  FButton1 = new TMKbsSkinButton(this);
  FButton1->Name = u"Button1";
  FButton1->SetParent(this);
  FButton1->SetCaption(Chaine());
  FButton1->SetBounds(FPortHttp->Left() + FPortHttp->Width() + 4, haut, 22, 21);
  FButton1->OnClick = [this] { Button1Click(); };
  haut += 21 + cMarge;

  FGroupeEspaces = new TMKSkinGroupBox(this);
  FGroupeEspaces->Name = u"GroupeEspaces";
  FGroupeEspaces->SetParent(this);
  FGroupeEspaces->SetCaption(LoadResString(rsEcrGroupeParametresPublication));
  FGroupeEspaces->SetBounds(cMarge, haut, cLargeurCadre - 2 * cMarge,
                            static_cast<int32_t>(kLignesEspaces.size()) * cHauteurLigneEspace + 30);
  const int32_t largeurLigne = FGroupeEspaces->ClientWidth() - 2 * cMargeLigne;
  for (size_t i = 0; i < kLignesEspaces.size(); ++i) {
    const TypeLigneEspace& modele = kLignesEspaces[i];
    TPrive::TLigne& ligne = F->Lignes[i];
    ligne.Panel = new TMKSkinPanel(this);
    ligne.Panel->Name = u"PanelEspace" + IntToStr(static_cast<int32_t>(modele.Espace));
    ligne.Panel->SetParent(FGroupeEspaces);
    ligne.Panel->SetParentColor(true);
    ligne.Panel->SetCouleurSkin(TCouleurSkin::tcsAucune);
    ligne.Panel->SetBounds(cMargeLigne, 4 + static_cast<int32_t>(i) * cHauteurLigneEspace, largeurLigne,
                           cHauteurLigneEspace);
    // Placed by DisposerLignesEspaces once their texts are known.
    ligne.Libelle = new TLibelleEcran(this);
    ligne.Libelle->SetParent(ligne.Panel);
    ligne.Libelle->SetCaption(LoadResString(*modele.Libelle));
    ligne.Case = new TMKSkinCheckBox(this);
    ligne.Case->Name = u"CaseEspace" + IntToStr(static_cast<int32_t>(modele.Espace));
    ligne.Case->SetParent(ligne.Panel);
    ligne.Case->SetAutoSize(true);
    ligne.Url = new TLibelleEcran(this);
    ligne.Url->Name = u"LabelUrl" + IntToStr(static_cast<int32_t>(modele.Espace));
    ligne.Url->SetParent(ligne.Panel);
    if (modele.Mobile != Mobile_Commun) {
      ligne.CaseMobile = new TMKSkinCheckBox(this);
      ligne.CaseMobile->Name = u"CaseEspace" + IntToStr(static_cast<int32_t>(modele.Mobile));
      ligne.CaseMobile->SetParent(ligne.Panel);
      ligne.CaseMobile->SetAutoSize(true);
      ligne.UrlMobile = new TLibelleEcran(this);
      ligne.UrlMobile->Name = u"LabelUrl" + IntToStr(static_cast<int32_t>(modele.Mobile));
      ligne.UrlMobile->SetParent(ligne.Panel);
    }
    ligne.Separateur = new TMKSkinPanel(this);
    ligne.Separateur->SetParent(ligne.Panel);
    ligne.Separateur->SetCouleurSkin(TCouleurSkin::tcsAucune);
    ligne.Separateur->SetBounds(4, cHauteurLigneEspace - 1, largeurLigne - 8, 1);
    for (TMKSkinCheckBox* boite : {ligne.Case, ligne.CaseMobile})
      if (boite != nullptr) boite->OnClick = [this, boite] { CheckBoxPublierEspaceClick(*boite); };
  }
  haut += FGroupeEspaces->Height() + cMarge;

  FGroupeOptions = new TMKSkinGroupBox(this);
  FGroupeOptions->Name = u"GroupeOptions";
  FGroupeOptions->SetParent(this);
  FGroupeOptions->SetCaption(LoadResString(rsEcrGroupeOptions));
  // Three rows shown: the browser check and the keep-alive list are hidden.
  FGroupeOptions->SetBounds(cMarge, haut, cLargeurCadre - 2 * cMarge, 3 * 20 + 30);
  auto option = [&](const Chaine& ANom, int32_t ALigne) {
    auto* boite = new TMKSkinCheckBox(this);
    boite->Name = ANom;
    boite->SetParent(FGroupeOptions);
    boite->SetBounds(8, 4 + ALigne * 20, FGroupeOptions->ClientWidth() - 16, 17);
    return boite;
  };
  FCheckAutoActivation = option(u"CheckAutoActivation", 0);
  FCheckBoxActiverCompressionHttp = option(u"CheckBoxActiverCompressionHttp", 1);
  FCheckAutoMorvane = option(u"CheckAutoMorvane", 2);
  FCheckBoxControleNavigateur = option(u"CheckBoxControleNavigateur", 3);
  FLabelKeepAlive = new TLibelleEcran(this);
  FLabelKeepAlive->Name = u"LabelKeepAlive";
  FLabelKeepAlive->SetParent(FGroupeOptions);
  FLabelKeepAlive->SetCaption(LoadResString(rsEcrKeepAlive));
  FLabelKeepAlive->SetBounds(8, 4 + 3 * 20, 160, 21);
  FComboBoxKeepAlive = new TMKbsSkinComboBox(this);
  FComboBoxKeepAlive->Name = u"ComboBoxKeepAlive";
  FComboBoxKeepAlive->SetParent(FGroupeOptions);
  FComboBoxKeepAlive->SetStyle(TComboBoxStyle::csDropDownList);
  FComboBoxKeepAlive->SetBounds(172, 4 + 3 * 20, 150, 21);
  SetHeight(haut + FGroupeOptions->Height() + cMarge);

  // Captions, then the keep-alive list.
  for (TPrive::TLigne& ligne : F->Lignes) {
    ligne.Case->SetCaption(LoadResString(rsEcrPublier));
    if (ligne.CaseMobile != nullptr) ligne.CaseMobile->SetCaption(LoadResString(rsEcrVersionMobile));
  }
  FCheckAutoActivation->SetCaption(LoadResString(rsEcrActiverPublicationLancement));
  FCheckBoxActiverCompressionHttp->SetCaption(LoadResString(rsEcrCompressionHttp));
  FCheckAutoMorvane->SetCaption(LoadResString(rsEcrHistoriqueAssistance));
  FCheckBoxControleNavigateur->SetCaption(LoadResString(rsEcrControleNavigateur));
  FComboBoxKeepAlive->SetItems({LoadResString(rsEcrKeepAliveParDefaut), LoadResString(rsEcrKeepAliveForcerActif),
                                LoadResString(rsEcrKeepAliveForcerInactif)});

  // The manager's keep-alive is on or off: "Forcer actif" when on, the
  // default otherwise. The handler is bound after, as the list's own
  // selection by code is no change of the user's.
  FComboBoxKeepAlive->SetItemIndex(FGestionPublication && FGestionPublication->GetKeepAlive() ? 1 : 0);
  FComboBoxKeepAlive->OnChange = [this] { ComboBoxKeepAliveChange(); };
  for (size_t i = 0; i < kLignesEspaces.size(); ++i) {
    F->Lignes[i].Case->Tag = kLignesEspaces[i].Espace;
    if (F->Lignes[i].CaseMobile != nullptr) F->Lignes[i].CaseMobile->Tag = kLignesEspaces[i].Mobile;
  }

  F->AdresseIP = AdressePublication(FGestionPublication ? FGestionPublication->GetAdresse() : Chaine());
  FLabelAdresseIP->SetCaption(F->AdresseIP);
  FPortHttp->AfficherTexte(FGestionPublication ? FGestionPublication->GetPort() : Chaine(cPortSansNumero));

  // Bound before they are checked: checking one from the stored state runs
  // its handler, which writes that state back, as a click would.
  FCheckAutoActivation->OnClick = [this] { CheckAutopublication(); };
  FCheckBoxActiverCompressionHttp->OnClick = [this] { CheckBoxActiverCompressionHttpClick(); };
  FCheckAutoMorvane->OnClick = [this] { CheckAutoIpMorvane(); };
  FCheckBoxControleNavigateur->OnClick = [this] { CheckControleNavigateurClick(); };
  if (FGestionPublication) {
    FCheckAutoActivation->SetChecked(FGestionPublication->GetPublicationAutomatique());
    FCheckBoxActiverCompressionHttp->SetChecked(FGestionPublication->GetCompression());
    FCheckAutoMorvane->SetChecked(FGestionPublication->GetAccesSupport());
    FCheckBoxControleNavigateur->SetChecked(FGestionPublication->GetControleNavigateur());
  }
  FLabelKeepAlive->Hide();
  FComboBoxKeepAlive->Hide();
  FCheckBoxControleNavigateur->Hide();

  AfficherEspaces();
  Actualiser();

  // With the skin manager and the assistant's help service, the
  // assistant's picture and, as hint, the title of the help on a port
  // already in use (this program carries none: empty).
  const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche();
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin(); skins && assistant) {
    // The assistant's strip: its question, as on the help buttons.
    if (const TGraphic* planche = skins->GetImage(u"MonsieurFiche", 0)) {
      const std::unique_ptr<TGraphic> image = ImageMonsieurFiche(*planche);
      TBitmap glyphe;
      glyphe.Assign(image ? image->Image() : planche->Image());
      // The kit's transparent colour, fuchsia, lets the button show through.
      for (int32_t y = 0; y < glyphe.Height(); ++y)
        for (int32_t x = 0; x < glyphe.Width(); ++x)
          if ((glyphe.GetPixel(x, y) & 0xFFFFFFu) == 0xFF00FFu) glyphe.SetPixel(x, y, 0);
      FButton1->SetGlyph(glyphe);
    }
    Chaine titre;
    assistant->GetTitreAide(u"MFichePortPris", titre);
    FButton1->SetHint(titre);
  }
}

void TFicheParametres::MKSkinFrameShowingChanged() {
  TColor couleur = JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1;
  TMKbsSkinData* skin = GetMKSkinData();
  // A skin data that wears no colour set yet has all its shades zero.
  if (skin != nullptr && skin->SkinJeuxCouleurs().CouleurLight != 0) {
    couleur = skin->SkinJeuxCouleurs().CouleurMoyen1;
  } else if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) {
    TJeuxCouleurs jeu;
    skins->GetJeuCouleursSkin(0, jeu);
    couleur = jeu.CouleurMoyen1;
  }
  for (TPrive::TLigne& ligne : F->Lignes)
    if (ligne.Separateur != nullptr) ligne.Separateur->SetColor(couleur);
}

TMKSkinPanel* TFicheParametres::PortHttp() const { return FPortHttp; }

int32_t TFicheParametres::NombreSeparateurs() const { return static_cast<int32_t>(F->Lignes.size()); }

TMKSkinPanel* TFicheParametres::Separateur(int32_t AIndex) const {
  return F->Lignes.at(static_cast<size_t>(AIndex)).Separateur;
}

TMKSkinPanel* TFicheParametres::PanelEspace(TypeGenreEspace AGenre) const {
  for (size_t i = 0; i < kLignesEspaces.size(); ++i)
    if (kLignesEspaces[i].Espace == AGenre) return F->Lignes[i].Panel;
  return nullptr;
}

TMKSkinCheckBox* TFicheParametres::CaseEspace(TypeGenreEspace AGenre) const {
  for (size_t i = 0; i < kLignesEspaces.size(); ++i) {
    if (kLignesEspaces[i].Espace == AGenre) return F->Lignes[i].Case;
    if (kLignesEspaces[i].Mobile == AGenre && AGenre != Mobile_Commun) return F->Lignes[i].CaseMobile;
  }
  return nullptr;
}

TLibelleEcran* TFicheParametres::LabelUrlEspace(TypeGenreEspace AGenre) const {
  for (size_t i = 0; i < kLignesEspaces.size(); ++i) {
    if (kLignesEspaces[i].Espace == AGenre) return F->Lignes[i].Url;
    if (kLignesEspaces[i].Mobile == AGenre && AGenre != Mobile_Commun) return F->Lignes[i].UrlMobile;
  }
  return nullptr;
}

void TFicheParametres::AfficherEspaces() {
  ActualiserUrls();
  ActualiserVisibiliteUrls();
  for (int32_t genre = 0; genre < cNombreGenres; ++genre) {
    const auto espace = static_cast<TypeGenreEspace>(genre);
    if (TMKSkinCheckBox* boite = CaseEspace(espace))
      boite->SetChecked(FGestionPublication && FGestionPublication->EspacePublie(espace));
  }
  for (TPrive::TLigne& ligne : F->Lignes) ligne.Panel->Show();
  ActualiserPageCommune();
}

void TFicheParametres::ActualiserPageCommune() {
  if (TMKSkinPanel* commune = PanelEspace(Espace_Commun))
    commune->SetVisible(FGestionPublication && FGestionPublication->NombreEspacesPublies() > 1);
}

void TFicheParametres::ActualiserUrls() {
  const Chaine port = FPortHttp->Caption();
  for (int32_t genre = 0; genre < cNombreGenres; ++genre) {
    const auto espace = static_cast<TypeGenreEspace>(genre);
    if (TLibelleEcran* url = LabelUrlEspace(espace))
      url->SetCaption(
          ConstruireUrl(F->AdresseIP, port, FGestionPublication ? FGestionPublication->NomPageEspace(espace) : Chaine()));
  }
  DisposerLignesEspaces();
}

void TFicheParametres::DisposerLignesEspaces() {
  int32_t libelles = 0, cases = 0, casesMobiles = 0, urls = 0;
  for (const TPrive::TLigne& ligne : F->Lignes) {
    libelles = std::max(libelles, LargeurTexte(ligne.Libelle->Font(), ligne.Libelle->Caption()));
    cases = std::max(cases, ligne.Case->Width());
    if (ligne.CaseMobile == nullptr) continue;
    casesMobiles = std::max(casesMobiles, ligne.CaseMobile->Width());
    urls = std::max(urls, LargeurTexte(ligne.Url->Font(), ligne.Url->Caption()));
  }
  const int32_t gaucheCase = cGaucheLigne + libelles + cEcartColonnes;
  const int32_t gaucheUrl = gaucheCase + cases + cEcartColonnes;
  const int32_t gaucheCaseMobile = gaucheUrl + urls + cEcartColonnes;
  const int32_t gaucheUrlMobile = gaucheCaseMobile + casesMobiles + cEcartColonnes;
  auto centrer = [](TControl& ACase, int32_t AGauche) {
    ACase.SetBounds(AGauche, (cHauteurLigneEspace - ACase.Height()) / 2, ACase.Width(), ACase.Height());
  };
  for (TPrive::TLigne& ligne : F->Lignes) {
    const int32_t largeurLigne = ligne.Panel->Width();
    ligne.Libelle->SetBounds(cGaucheLigne, 1, libelles, cHauteurLigneEspace - 3);
    centrer(*ligne.Case, gaucheCase);
    ligne.Url->SetBounds(gaucheUrl, 1, ligne.CaseMobile != nullptr ? urls : largeurLigne - gaucheUrl,
                         cHauteurLigneEspace - 3);
    if (ligne.CaseMobile == nullptr) continue;
    centrer(*ligne.CaseMobile, gaucheCaseMobile);
    ligne.UrlMobile->SetBounds(gaucheUrlMobile, 1, largeurLigne - gaucheUrlMobile, cHauteurLigneEspace - 3);
  }
}

void TFicheParametres::ActualiserVisibiliteUrls() {
  for (int32_t genre = 1; genre < cNombreGenres; ++genre) {
    const auto espace = static_cast<TypeGenreEspace>(genre);
    TLibelleEcran* url = LabelUrlEspace(espace);
    TMKSkinCheckBox* boite = CaseEspace(espace);
    if (url != nullptr) url->SetVisible(boite != nullptr && boite->Checked());
  }
  ActualiserPageCommune();
}

void TFicheParametres::Actualiser() { ActiverSaisies(FGestionPublication && FGestionPublication->GetPublicationActive()); }

void TFicheParametres::ActiverSaisies(bool APublie) {
  FPortHttp->SetEnabled(!APublie);
  FCheckBoxActiverCompressionHttp->SetEnabled(!APublie);
}

void TFicheParametres::PortHttpClick() {
  FPortHttp->Editer(cLongueurPortMax);
}

void TFicheParametres::PortHttpChange() {
  const int32_t numero = StrToIntDef(FPortHttp->Caption(), 0);
  if (numero <= 0 || numero > 65535) FPortHttp->AfficherTexte(cPortSansNumero);
  if (FGestionPublication) FGestionPublication->SetPort(FPortHttp->Caption());
  ActualiserUrls();
}

void TFicheParametres::Button1Click() {
  // The help on a port already in use.
  if (const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche()) assistant->AfficherAide(u"MFichePortPris");
}

void TFicheParametres::CheckAutopublication() {
  if (FGestionPublication) FGestionPublication->SetPublicationAutomatique(FCheckAutoActivation->Checked());
}

void TFicheParametres::CheckBoxActiverCompressionHttpClick() {
  if (FGestionPublication) FGestionPublication->SetCompression(FCheckBoxActiverCompressionHttp->Checked());
}

void TFicheParametres::CheckAutoIpMorvane() {
  if (FGestionPublication) FGestionPublication->SetAccesSupport(FCheckAutoMorvane->Checked());
}

void TFicheParametres::CheckControleNavigateurClick() {
  if (FGestionPublication) FGestionPublication->SetControleNavigateur(FCheckBoxControleNavigateur->Checked());
}

void TFicheParametres::ComboBoxKeepAliveChange() {
  // The manager keeps keep-alive on or off: "Forcer actif" turns it on,
  // the two others off.
  if (FGestionPublication) FGestionPublication->SetKeepAlive(FComboBoxKeepAlive->ItemIndex() == 1);
}

void TFicheParametres::CheckBoxPublierEspaceClick(TMKSkinCheckBox& ACase) {
  if (FGestionPublication)
    FGestionPublication->SetEspacePublie(static_cast<TypeGenreEspace>(ACase.Tag), ACase.Checked());
  ActualiserUrls();
  ActualiserVisibiliteUrls();
}

bool IconeBouclierUAC(void*& AIcone) {
  AIcone = nullptr;
  return false;
}
