#include "reports/RapportTrv.h"

#include <algorithm>
#include <cmath>

#include "foundation/DictionnaireExtensions.h"
#include "platform/CanevasImage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/JournalSysteme.h"
#include "reports/ExceptionImpression.h"
#include "reports/ImprimableGraphe.h"

MK_DEFINIR_CLASSE(TRapportTrv, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TFabriqueRapportTrv, TObjetInterfacable, nullptr)

namespace {

// The page's sides, A4, in centimetres.
constexpr double kGrandCotePageCm = 29.7;
constexpr double kPetitCotePageCm = 21.0;

}  // namespace

TRapportTrv::TRapportTrv(TCibleRapportEcran& ACible) : TObjetInterfacable(true), FCible(ACible) {}

TRapportTrv::~TRapportTrv() = default;

bool TRapportTrv::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRapportTrv, IRapportTrv, IRapportImprimable>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TOptionsGraphe& TRapportTrv::AjouterGraphe(TypeGenreGrapheResultats AGenre) {
  FImprimables.push_back(TImprimableGraphe::Creer(AGenre));
  FPagesGenerees = false;
  return FImprimables.back()->Options();
}

void TRapportTrv::RemplacerSources(const TSourceImprimableEleveClasse& ASource) {
  FSource = ASource;
  FPagesGenerees = false;
}

void TRapportTrv::Tracer(const Chaine& ATexte) const {
  if (FOptions.FDebugTrace) SortieDebogueur(u"[TRapportTrv] " + ATexte);
}

bool TRapportTrv::Executer() {
  if (!FSource) throw Exception(u"Le rapport n'a pas de source");
  Tracer(u"lancement sur la cible (" + IntToStr(FCible.LargeurImage) + u" x " + IntToStr(FCible.HauteurImage) +
         u")");
  const bool reussi = FCible.Lancer(*this);
  Tracer(reussi ? u"cible servie" : u"cible en échec");
  return reussi;
}

void TRapportTrv::GenererPages() {
  if (!FSource) throw Exception(u"Le rapport n'a pas de source");
  for (const std::unique_ptr<TImprimableGraphe>& imprimable : FImprimables) imprimable->Preparer(*FSource);
  FPagesGenerees = true;
  Tracer(IntToStr(static_cast<int32_t>(FImprimables.size())) + u" page(s) générée(s)");
}

bool TRapportTrv::ValiderGeneration() { return FPagesGenerees && !FImprimables.empty(); }

void TRapportTrv::LibererPages() {
  FPagesGenerees = false;
  Tracer(u"pages libérées");
}

void TRapportTrv::TailleImage(int32_t ALargeur, int32_t AHauteur, int32_t& ALargeurImage, int32_t& AHauteurImage,
                              TypeOrientationPage AOrientation) {
  const bool paysage = AOrientation == poLandscape;
  const int32_t largeurPage = paysage ? cLargeurPage : cHauteurPage;
  const int32_t hauteurPage = paysage ? cHauteurPage : cLargeurPage;
  ALargeurImage = std::max(0, ALargeur);
  AHauteurImage = std::max(0, AHauteur);
  if (ALargeurImage == 0 && AHauteurImage == 0) {
    ALargeurImage = largeurPage;
    AHauteurImage = hauteurPage;
  } else if (AHauteurImage == 0) {
    AHauteurImage = std::max(1, static_cast<int32_t>(std::lround(ALargeurImage * double(hauteurPage) / largeurPage)));
  } else if (ALargeurImage == 0) {
    ALargeurImage = std::max(1, static_cast<int32_t>(std::lround(AHauteurImage * double(largeurPage) / hauteurPage)));
  }
}

void TRapportTrv::PreparerPages() {
  if (!FPagesGenerees) GenererPages();
}

int32_t TRapportTrv::NombrePages() { return FPagesGenerees ? static_cast<int32_t>(FImprimables.size()) : 0; }

bool TRapportTrv::TaillePage(int32_t APage, int32_t& ALargeur, int32_t& AHauteur) {
  ALargeur = 0;
  AHauteur = 0;
  if (APage < 1 || APage > NombrePages()) return false;
  const bool paysage = FOptions.FOrientation == poLandscape;
  ALargeur = paysage ? cLargeurPageCentiemesMm : cHauteurPageCentiemesMm;
  AHauteur = paysage ? cHauteurPageCentiemesMm : cLargeurPageCentiemesMm;
  return true;
}

void TRapportTrv::SetRangePage(int32_t APremiere, int32_t ADerniere) {
  FCible.PremierePage = APremiere;
  FCible.DernierePage = ADerniere;
  Tracer(u"pages " + IntToStr(APremiere) + u" à " + IntToStr(ADerniere));
}

bool TRapportTrv::Lancer() {
  if (!FSource) throw Exception(u"Le rapport n'a pas de source");
  const bool reussi = FCible.Lancer(*this);
  Tracer(reussi ? u"cible servie depuis l'aperçu" : u"cible en échec depuis l'aperçu");
  return reussi;
}

void TRapportTrv::LibererApercu() {
  // The target generates the pages again for itself.
  LibererPages();
}

void TRapportTrv::AfficherProgression() {
  if (Progression) Progression->Afficher();
}

void TRapportTrv::MasquerProgression() {
  if (Progression) Progression->Masquer();
}

bool TRapportTrv::TraiterExceptionImpression(const std::exception& AException) {
  return TExceptionImpression::Traiter(AException);
}

std::vector<uint8_t> TRapportTrv::RendrePageEnPng(int32_t APage, int32_t ALargeur, int32_t AHauteur) {
  if (!FPagesGenerees || APage < 1 || APage > static_cast<int32_t>(FImprimables.size()))
    throw Exception(u"La page " + IntToStr(APage) + u" du rapport n'existe pas");
  int32_t largeur = 0;
  int32_t hauteur = 0;
  TailleImage(ALargeur, AHauteur, largeur, hauteur, FOptions.FOrientation);
  TCanevasImage canevas(largeur, hauteur);
  // Margins keep their share of the page's width.
  const bool paysage = FOptions.FOrientation == poLandscape;
  const double pixelsParCm = largeur / (paysage ? kGrandCotePageCm : kPetitCotePageCm);
  const double gauche = FOptions.MargeGauche * pixelsParCm;
  const double droite = FOptions.MargeDroite * pixelsParCm;
  const double haut = FOptions.MargeHaut * pixelsParCm;
  const double bas = FOptions.MargeBas * pixelsParCm;
  // Texts and strokes keep their size on smaller images, so that they stay
  // readable, and grow with larger ones.
  const double echelle = std::max(1.0, std::min(double(largeur) / (paysage ? cLargeurPage : cHauteurPage),
                                                double(hauteur) / (paysage ? cHauteurPage : cLargeurPage)));
  FImprimables[static_cast<size_t>(APage - 1)]->Dessiner(canevas, gauche, haut, largeur - gauche - droite,
                                                         hauteur - haut - bas, echelle);
  std::vector<uint8_t> png = canevas.EnPng();
  Tracer(u"page " + IntToStr(APage) + u" rendue en " + IntToStr(largeur) + u" x " + IntToStr(hauteur) + u" (" +
         IntToStr(static_cast<int32_t>(png.size())) + u" octets)");
  return png;
}

TFabriqueRapportTrv::TFabriqueRapportTrv() : TObjetInterfacable(true) {}

bool TFabriqueRapportTrv::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueRapportTrv, IFabriqueRapportTrv>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

IPtr<IRapportTrv> TFabriqueRapportTrv::CreerRapport(TCibleRapportEcran& ACible) {
  return IPtr<IRapportTrv>(new TRapportTrv(ACible));
}

void EnregistrerRapportTrv() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueRapportTrv::IID, IPtr<IInterface>(static_cast<IFabriqueRapportTrv*>(new TFabriqueRapportTrv())));
}

void RetirerRapportTrv() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRapportTrv::IID); }
