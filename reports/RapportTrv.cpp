#include "reports/RapportTrv.h"

#include <algorithm>
#include <cmath>

#include "foundation/DictionnaireExtensions.h"
#include "platform/CanevasImage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/JournalSysteme.h"
#include "reports/ImprimableGraphe.h"

MK_DEFINIR_CLASSE(TRapportTrv, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TFabriqueRapportTrv, TObjetInterfacable, nullptr)

namespace {

// The page, A4 landscape, in centimetres.
constexpr double kLargeurPageCm = 29.7;

}  // namespace

TRapportTrv::TRapportTrv(TCibleRapportEcran& ACible) : TObjetInterfacable(true), FCible(ACible) {}

TRapportTrv::~TRapportTrv() = default;

bool TRapportTrv::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRapportTrv, IRapportTrv>(this, AIID, AObj) ||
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
  if (FOptions.TraceDebug) SortieDebogueur(u"[TRapportTrv] " + ATexte);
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

void TRapportTrv::TailleImage(int32_t ALargeur, int32_t AHauteur, int32_t& ALargeurImage, int32_t& AHauteurImage) {
  ALargeurImage = std::max(0, ALargeur);
  AHauteurImage = std::max(0, AHauteur);
  if (ALargeurImage == 0 && AHauteurImage == 0) {
    ALargeurImage = cLargeurPage;
    AHauteurImage = cHauteurPage;
  } else if (AHauteurImage == 0) {
    AHauteurImage = std::max(1, static_cast<int32_t>(std::lround(ALargeurImage * double(cHauteurPage) / cLargeurPage)));
  } else if (ALargeurImage == 0) {
    ALargeurImage = std::max(1, static_cast<int32_t>(std::lround(AHauteurImage * double(cLargeurPage) / cHauteurPage)));
  }
}

std::vector<uint8_t> TRapportTrv::RendrePageEnPng(int32_t APage, int32_t ALargeur, int32_t AHauteur) {
  if (!FPagesGenerees || APage < 1 || APage > static_cast<int32_t>(FImprimables.size()))
    throw Exception(u"La page " + IntToStr(APage) + u" du rapport n'existe pas");
  int32_t largeur = 0;
  int32_t hauteur = 0;
  TailleImage(ALargeur, AHauteur, largeur, hauteur);
  TCanevasImage canevas(largeur, hauteur);
  // Margins keep their share of the page's width.
  const double pixelsParCm = largeur / kLargeurPageCm;
  const double gauche = FOptions.MargeGauche * pixelsParCm;
  const double droite = FOptions.MargeDroite * pixelsParCm;
  const double haut = FOptions.MargeHaut * pixelsParCm;
  const double bas = FOptions.MargeBas * pixelsParCm;
  // Texts and strokes keep their size on smaller images, so that they stay
  // readable, and grow with larger ones.
  const double echelle =
      std::max(1.0, std::min(double(largeur) / cLargeurPage, double(hauteur) / cHauteurPage));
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
