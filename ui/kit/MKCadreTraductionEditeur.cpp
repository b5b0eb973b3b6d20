#include "ui/kit/MKCadreTraductionEditeur.h"

#include <optional>

#include "platform/Chaines.h"
#include "platform/Format.h"
#include "platform/FluxRessource.h"
#include "platform/Ressources.h"
#include "shell/ModulesProgramme.h"
#include "ui/kit/JournalKit.h"
#include "ui/kit/LecteurDescription.h"
#include "ui/kit/MKMrFicheEditeur.h"
#include "ui/kit/Messages.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinBoiteDeDialogue.h"

MK_DEFINIR_CLASSE(TMKTraductionEditeur, TMKSkinFrame, nullptr)

namespace {

namespace D = LecteurDescription;

const TResourceString& RaisonLecture(D::TErreur AErreur) {
  switch (AErreur) {
    case D::TErreur::TropLong:
      return rsDescriptionTropLongue;
    case D::TErreur::Tronque:
      return rsDescriptionTronquee;
    case D::TErreur::TropProfond:
      return rsDescriptionTropProfonde;
    case D::TErreur::TropDElements:
      return rsDescriptionTropDElements;
    case D::TErreur::Syntaxe:
    case D::TErreur::Aucune:
      break;
  }
  return rsDescriptionSyntaxe;
}

constexpr const char16_t* kNomsTypes[] = {u"MKAucun", u"MKBoite", u"MKInformation", u"MKConfirmation", u"MKAide"};
constexpr const char16_t* kNomsEditeurs[] = {u"Aucun", u"Boite", u"Information", u"Confirmation", u"Aide"};
constexpr const char16_t* kNomsBoutons[] = {u"MKBAucun",   u"MKBYes",   u"MKBYesToAll",    u"MKBNo",
                                            u"MKBNoToAll", u"MKBCancel", u"MKBOK",         u"MKBRetry",
                                            u"MKBFermer",  u"MKBCreer", u"MKBInterrompre", u"MKBExporter"};

std::optional<int32_t> Entier(const D::TValeur& AValeur) {
  if (AValeur.Genre != D::TGenreValeur::Entier || AValeur.Entier < INT32_MIN || AValeur.Entier > INT32_MAX)
    return std::nullopt;
  return static_cast<int32_t>(AValeur.Entier);
}

std::optional<bool> Booleen(const D::TValeur& AValeur) {
  if (AValeur.Genre != D::TGenreValeur::Identifiant) return std::nullopt;
  if (SameText(AValeur.Texte, u"True")) return true;
  if (SameText(AValeur.Texte, u"False")) return false;
  return std::nullopt;
}

std::optional<int32_t> RangDuNom(ChaineVue ANom, const char16_t* const* ANoms, size_t ANombre) {
  for (size_t i = 0; i < ANombre; ++i)
    if (SameText(ANom, ANoms[i])) return static_cast<int32_t>(i);
  return std::nullopt;
}

std::optional<int32_t> Rang(const D::TValeur& AValeur, const char16_t* const* ANoms, size_t ANombre) {
  if (AValeur.Genre != D::TGenreValeur::Identifiant) return std::nullopt;
  return RangDuNom(AValeur.Texte, ANoms, ANombre);
}

std::optional<TMKBDBoutons> Boutons(const D::TValeur& AValeur) {
  if (AValeur.Genre != D::TGenreValeur::Ensemble) return std::nullopt;
  TMKBDBoutons boutons;
  for (const Chaine& membre : AValeur.Membres) {
    const std::optional<int32_t> rang = RangDuNom(membre, kNomsBoutons, std::size(kNomsBoutons));
    if (!rang) return std::nullopt;
    boutons.Inclure(static_cast<TMKBDBouton>(*rang));
  }
  return boutons;
}

}  // namespace

TMKTraductionEditeur::TMKTraductionEditeur(TComponent* AOwner) : TMKSkinFrame(AOwner) { Initialiser(); }

TMKTraductionEditeur::TMKTraductionEditeur(TComponent* AOwner, bool AIndependant, TMKbsSkinData* ASkinData) :
    TMKSkinFrame(AOwner), FIndependant(AIndependant) {
  if (ASkinData != nullptr) SetMKSkinData(ASkinData);
  Initialiser();
}

TMKTraductionEditeur::~TMKTraductionEditeur() { LibererPresentation(); }

void TMKTraductionEditeur::Initialiser() {
  // The page of a new editor frame, in pixels, without margins.
  FHeader.Unite = TUniteEnTete::Pixels;
  FHeader.PageWidth = PixelsEnTwips(422);
  FHeader.PageHeight = PixelsEnTwips(288);
  FEditeurs[MKBoite].Boutons = TMKBDBoutons{MKBFermer};
  FEditeurs[MKInformation].Boutons = TMKBDBoutons{MKBFermer};
  FEditeurs[MKConfirmation].Boutons = TMKBDBoutons{MKBCancel, MKBOK};
  FEditeurs[MKAide].Boutons = TMKBDBoutons{MKBFermer};
  FEditeurs[MKAide].Possible = true;
  SetTypeCourant(MKAide);
}

TWinControl* TMKTraductionEditeur::Presentation() const {
  if (FBoite != nullptr) return FBoite;
  return FCadreSeul;
}

void TMKTraductionEditeur::LibererPresentation() {
  // The box frees its frame with it.
  delete FBoite;
  FBoite = nullptr;
  delete FCadreSeul;
  FCadreSeul = nullptr;
  FCadre = nullptr;
}

void TMKTraductionEditeur::VerifierType() {
  if (Loading()) return;
  if (FTypeCourant == MKAucun || FEditeurs[FTypeCourant].Possible) return;
  TMKTypeEditeur premier = MKAucun;
  for (int32_t i = MKAucun; i <= MKAide; ++i)
    if (FEditeurs[i].Possible) {
      premier = static_cast<TMKTypeEditeur>(i);
      break;
    }
  SetTypeCourant(premier);
}

void TMKTraductionEditeur::SetTypeCourant(TMKTypeEditeur AType) {
  if (AType > MKAide) return;
  const int32_t ancien = FTypePresentation;
  FTypeCourant = AType;
  VerifierType();
  if ((AType != MKAucun && !FEditeurs[AType].Possible) || AType == ancien) return;
  if (!Loading() && FCadre != nullptr) {
    FCollecte = true;
    FHeader = FCadre->Header();
    FRTF = FCadre->RTFText();
    if (ancien == MKBoite && FBoite != nullptr) FTitre = FBoite->Caption();
    if (ancien == MKAide)
      if (auto* mrFiche = dynamic_cast<TMKMrFicheEditeur*>(FBoite)) FTitre = mrFiche->Caption();
    FCollecte = false;
  }
  TMKbsSkinData* skin = GetMKSkinData();
  LibererPresentation();
  TWinControl* presentation = nullptr;
  switch (AType) {
    case MKAucun:
      FCadreSeul = new TMKSkinCadreEditeur(this);
      FCadreSeul->ExcluDuFlux = true;
      FCadre = FCadreSeul;
      presentation = FCadreSeul;
      break;
    case MKBoite:
      FBoite = new TMKSkinBoiteDeDialogue(this, skin, &ClasseMKSkinCadreEditeur, FTitre, FEditeurs[MKBoite].Boutons);
      break;
    case MKInformation:
      FBoite = new TMKInformation(this, skin, &ClasseMKSkinCadreEditeur);
      break;
    case MKConfirmation:
      FBoite = new TMKConfirmation(this, skin, &ClasseMKSkinCadreEditeur, FEditeurs[MKConfirmation].Boutons);
      break;
    case MKAide: {
      auto* mrFiche = new TMKMrFicheEditeur(this, FMode, skin, Chaine());
      mrFiche->SetCaption(FTitre);
      FBoite = mrFiche;
      break;
    }
  }
  if (FBoite != nullptr) {
    FBoite->Name = u"BoiteDialogue";
    FCadre = dynamic_cast<TMKSkinCadreEditeur*>(FBoite->Cadre());
    presentation = FBoite;
  }
  FTypePresentation = AType;
  if (!FIndependant) {
    presentation->SetParent(this);
    presentation->SetAlign(TAlign::alClient);
    presentation->SetVisible(true);
  }
  if (FCadre != nullptr) {
    FCadre->SetMode(FMode);
    FCadre->SetTypeEditeur(AType);
  }
  AppliquerHeader();
  if (FCadre != nullptr) FCadre->SetRTFText(FRTF);
}

void TMKTraductionEditeur::AppliquerHeader() {
  if (FCollecte || FCadre == nullptr) return;
  TWinControl* presentation = Presentation();
  if (!FIndependant) presentation->SetAlign(TAlign::alNone);
  FCadre->SetHeader(FHeader);
  if (!FIndependant) {
    SetBounds(Left(), Top(), presentation->Width(), presentation->Height());
    presentation->SetAlign(TAlign::alClient);
  }
}

void TMKTraductionEditeur::SetHeader(const TMKEnTetePage& AHeader) {
  FHeader = AHeader;
  AppliquerHeader();
}

void TMKTraductionEditeur::SetRTF(const std::string& ARTF) {
  FRTF = ARTF;
  if (!FCollecte && FCadre != nullptr) FCadre->SetRTFText(FRTF);
}

Chaine TMKTraductionEditeur::TexteRiche() const { return DepuisAnsi(FRTF); }

void TMKTraductionEditeur::SetTexteRiche(const Chaine& ATexte) { SetRTF(VersAnsi(ATexte)); }

void TMKTraductionEditeur::SetTitre(const Chaine& ATitre) {
  FTitre = ATitre;
  if (FBoite == nullptr) return;
  if (FTypeCourant == MKAide)
    if (auto* mrFiche = dynamic_cast<TMKMrFicheEditeur*>(FBoite)) mrFiche->SetCaption(ATitre);
  if (FTypeCourant == MKBoite) FBoite->SetCaption(ATitre);
}

int32_t TMKTraductionEditeur::LargeurEditeur() const {
  if (FCadre == nullptr) return Width();
  return FBoite != nullptr ? FBoite->ClientWidth() : FCadreSeul->ClientWidth();
}

int32_t TMKTraductionEditeur::HauteurEditeur() const {
  if (FCadre == nullptr) return Height();
  return FBoite != nullptr ? FBoite->ClientHeight() : FCadreSeul->ClientHeight();
}

void TMKTraductionEditeur::SetLargeurEditeur(int32_t ALargeur) {
  if (FCollecte || FCadre == nullptr) return;
  TWinControl* presentation = Presentation();
  presentation->SetAlign(TAlign::alNone);
  if (FBoite != nullptr)
    FBoite->SetClientWidth(ALargeur);
  else
    FCadreSeul->SetBounds(FCadreSeul->Left(), FCadreSeul->Top(), ALargeur, FCadreSeul->Height());
  SetBounds(Left(), Top(), presentation->Width(), Height());
  if (!FIndependant) presentation->SetAlign(TAlign::alClient);
}

void TMKTraductionEditeur::SetHauteurEditeur(int32_t AHauteur) {
  if (FCollecte || FCadre == nullptr) return;
  TWinControl* presentation = Presentation();
  presentation->SetAlign(TAlign::alNone);
  if (FBoite != nullptr)
    FBoite->SetClientHeight(AHauteur);
  else
    FCadreSeul->SetBounds(FCadreSeul->Left(), FCadreSeul->Top(), FCadreSeul->Width(), AHauteur);
  SetBounds(Left(), Top(), Width(), presentation->Height());
  if (!FIndependant) presentation->SetAlign(TAlign::alClient);
}

const TEditeurPossible* TMKTraductionEditeur::EditeurPossible(int32_t AIndex) const {
  return AIndex >= MKAucun && AIndex <= MKAide ? &FEditeurs[AIndex] : nullptr;
}

void TMKTraductionEditeur::SetEditeurPossible(int32_t AIndex, const TEditeurPossible& AEditeur) {
  if (AIndex < MKAucun || AIndex > MKAide) return;
  const TMKBDBoutons avant = FEditeurs[AIndex].Boutons;
  FEditeurs[AIndex].Boutons = AEditeur.Boutons;
  FEditeurs[AIndex].Possible = AEditeur.Possible;
  VerifierType();
  if (AIndex == FTypeCourant && (AIndex == MKBoite || AIndex == MKConfirmation) && FBoite != nullptr &&
      !(avant == AEditeur.Boutons))
    FBoite->SetBoutons(AEditeur.Boutons);
}

bool TMKTraductionEditeur::ChargerDepuisRessource(const Chaine& ANom) {
  std::string octets;
  try {
    TResourceStream flux(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()), ANom, u"DFM");
    octets.resize(static_cast<size_t>(std::min<int64_t>(flux.GetSize(), D::cTailleMax + 1)));
    flux.Read(octets.data(), static_cast<int32_t>(octets.size()));
  } catch (const EResNotFound&) {
    // This program carries no descriptions: every help identifier lands
    // here, which is no fault.
    return false;
  } catch (const Exception& E) {
    JournaliserAvertissementKit(Format(LoadResString(rsDescriptionIllisible), {ANom, E.Message(), 0}));
    return false;
  }
  return ChargerDepuisTexte(octets, ANom);
}

bool TMKTraductionEditeur::ChargerDepuisTexte(std::string_view AOctets, const Chaine& ASource) {
  D::TObjet objet;
  const D::TResultat resultat = D::Lire(AOctets, objet);
  const auto refuser = [&](const Chaine& ARaison, int32_t ALigne) {
    JournaliserAvertissementKit(Format(LoadResString(rsDescriptionIllisible), {ASource, ARaison, ALigne}));
    return false;
  };
  if (!resultat.Reussi()) return refuser(LoadResString(RaisonLecture(resultat.Erreur)), resultat.Ligne);
  if (objet.Classe != u"TMKTraductionEditeur")
    return refuser(Format(LoadResString(rsDescriptionClasse), {objet.Classe}), 1);
  // Every property is checked before any is applied: a description refused
  // changes nothing.
  std::vector<std::function<void()>> etapes;
  TMKEnTetePage entete = FHeader;
  TEditeurPossible editeurs[5];
  for (int32_t i = 0; i <= MKAide; ++i) editeurs[i] = FEditeurs[i];
  for (const D::TPropriete& p : objet.Proprietes) {
    const D::TValeur& v = p.Valeur;
    bool valide = false;
    if (const std::optional<int32_t> n = Entier(v)) {
      int32_t* champ = nullptr;
      if (p.Nom == u"Header.PageWidth") champ = &entete.PageWidth;
      if (p.Nom == u"Header.PageHeight") champ = &entete.PageHeight;
      if (p.Nom == u"Header.MarginLeft") champ = &entete.MarginLeft;
      if (p.Nom == u"Header.MarginTop") champ = &entete.MarginTop;
      if (p.Nom == u"Header.MarginRight") champ = &entete.MarginRight;
      if (p.Nom == u"Header.MarginBottom") champ = &entete.MarginBottom;
      if (champ != nullptr && *n >= 0 && *n <= PixelsEnTwips(4096)) {
        *champ = *n;
        valide = true;
      }
      const int32_t valeur = *n;
      if ((p.Nom == u"LargeurEditeur" || p.Nom == u"HauteurEditeur") && valeur >= 0 && valeur <= 4096) {
        const bool largeur = p.Nom == u"LargeurEditeur";
        etapes.push_back([this, largeur, valeur] { largeur ? SetLargeurEditeur(valeur) : SetHauteurEditeur(valeur); });
        valide = true;
      }
      // The frame's own place, which the presentation decides here.
      if (p.Nom == u"Left" || p.Nom == u"Top" || p.Nom == u"Width" || p.Nom == u"Height" || p.Nom == u"TabOrder")
        valide = true;
    } else if (v.Genre == D::TGenreValeur::Chaine) {
      const Chaine texte = v.Texte;
      if (p.Nom == u"TexteRiche") etapes.push_back([this, texte] { SetTexteRiche(texte); }), valide = true;
      if (p.Nom == u"Titre") etapes.push_back([this, texte] { SetTitre(texte); }), valide = true;
    } else if (p.Nom == u"TypeCourant") {
      if (const std::optional<int32_t> type = Rang(v, kNomsTypes, std::size(kNomsTypes))) {
        etapes.push_back([this, type] { SetTypeCourant(static_cast<TMKTypeEditeur>(*type)); });
        valide = true;
      }
    } else if (p.Nom == u"Header.Unite") {
      static constexpr const char16_t* kUnites[] = {u"Twips", u"Centimetres", u"Pixels"};
      if (const std::optional<int32_t> unite = Rang(v, kUnites, std::size(kUnites))) {
        entete.Unite = static_cast<TUniteEnTete>(*unite);
        valide = true;
      }
    } else {
      for (int32_t i = 0; i <= MKAide && !valide; ++i) {
        const Chaine nom = kNomsEditeurs[i];
        if (p.Nom == nom + u".Possible") {
          if (const std::optional<bool> b = Booleen(v)) editeurs[i].Possible = *b, valide = true;
        } else if (p.Nom == nom + u".Boutons") {
          if (const std::optional<TMKBDBoutons> b = Boutons(v)) editeurs[i].Boutons = *b, valide = true;
        }
      }
      if (p.Nom == u"TabStop" && Booleen(v)) valide = true;
    }
    if (!valide) return refuser(Format(LoadResString(rsDescriptionPropriete), {p.Nom}), 0);
  }
  // The stored order: the page and the kinds as owned objects of the
  // component, the other properties through their writers, the component
  // reading (no kind checked, nothing collected); then the reading's end
  // hands the page and the text to the frame.
  SetLoading(true);
  Name = objet.Nom;
  FHeader = entete;
  for (int32_t i = 0; i <= MKAide; ++i) FEditeurs[i] = editeurs[i];
  for (const std::function<void()>& etape : etapes) etape();
  SetLoading(false);
  AppliquerHeader();
  if (FCadre != nullptr) FCadre->SetRTFText(FRTF);
  return true;
}
