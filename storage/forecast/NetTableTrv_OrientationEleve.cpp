#include "storage/forecast/NetTableTrv_OrientationEleve.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/forecast/NetTableTrv_CommentaireOrientationVlmAvantTarvik.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_COPIES_STOCKEES(TypeNetOrientationEleve, TypeOrientationEleve);

MK_DEFINIR_CLASSE(TNetOrientationEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOrientationEleveVlmAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOrientationEleveVLMAvant12_0_0, TNetOrientationEleveVlmAvantTarvik, nullptr)
MK_DEFINIR_CLASSE(TNetOrientationEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The old host establishments of the grades bases below 12 were merged into
// today's establishments while their own table was read.
constexpr char16_t cNetTableTrv_OrientationEleveEtablissementsAccueil[] = u"SuppressionEtablissementAccueilAvantTarvik";

struct TNetTableTrv_OrientationEleveTables {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* Orientations = nullptr;
  TXiClientServeur_* Specialites = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* Options = nullptr;
  TXiClientServeur_* Zones = nullptr;
};

TNetTableTrv_OrientationEleveTables NetTableTrv_OrientationEleveTables(TBaseXi* ABaseXi) {
  TNetTableTrv_OrientationEleveTables tables;
  if (auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi)) {
    tables.Eleves = base->XiEleve();
    tables.Orientations = base->XiOrientation();
    tables.Specialites = base->XiSpecialite();
    tables.Etablissements = base->XiEtablissement();
    tables.Options = base->XiOption();
    tables.Zones = base->XiZone();
  }
  return tables;
}

bool NetTableTrv_OrientationEleveSuppression(uint8_t AGenre) {
  return NetCommandeDeGenre(AGenre) == TypeNetCommande::S;
}

// The stored fields every form shares, as read; the establishment is the
// ident to translate, the comment already a text.
struct TNetTableTrv_OrientationEleveStocke {
  uint32_t Ident;
  uint32_t IdentEleve;
  TypeGenreOrientation GenreOrientation;
  uint32_t Ordre;
  uint32_t IdentOrientation;
  uint32_t IdentSpecialite;
  uint32_t IdentEtablissement;
  uint32_t IdentOption;
  Chaine Commentaire;
  uint32_t IdentZone;
  TypeAvisOrientation AvisConseil;
};

// OrigineSaisie and AvisDetaille keep the row's values.
void NetTableTrv_OrientationEleveLire(TNetXi* ANetXi, const TNetTableTrv_OrientationEleveStocke& AStocke,
                                      TypeOrientationEleve& AArticle, IPtr<IResultat>& AErreur) {
  const TNetTableTrv_OrientationEleveTables tables = NetTableTrv_OrientationEleveTables(ANetXi->GetBaseXi());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = AStocke.Ident;
  AArticle.NumeroEleve = IdentVersNumero(tables.Eleves, AStocke.IdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.GenreOrientation = static_cast<TypeGenreOrientation>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AStocke.GenreOrientation),
                               CO_OrientationEffective + 1, u"GenreOrientation"));
  AArticle.Ordre = AStocke.Ordre;
  AArticle.NumeroOrientation =
      IdentVersNumero(tables.Orientations, AStocke.IdentOrientation, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroSpecialite =
      IdentVersNumero(tables.Specialites, AStocke.IdentSpecialite, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroEtablissement =
      IdentVersNumero(tables.Etablissements, AStocke.IdentEtablissement, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroOption = IdentVersNumero(tables.Options, AStocke.IdentOption, false, 0, false, AErreur, proprietaire);
  AArticle.Commentaire = AStocke.Commentaire;
  AArticle.NumeroZone = IdentVersNumero(tables.Zones, AStocke.IdentZone, false, 0, false, AErreur, proprietaire);
  AArticle.AvisConseil = static_cast<TypeAvisOrientation>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AStocke.AvisConseil), AVO_TresFavorable + 1, u"AvisConseil"));
}

TNetTableTrv_OrientationEleveStocke NetTableTrv_OrientationEleveAncien(
    TNetXi* ANetXi, const TypeNetOrientationEleveVlmAvantTarvik& ANet, uint32_t AIdentEtablissement) {
  return {ANet.Ident,
          ANet.IdentEleve,
          ANet.GenreOrientation,
          ANet.Ordre,
          ANet.IdentOrientation,
          ANet.IdentSpecialite,
          AIdentEtablissement,
          ANet.IdentOption,
          TXiCommentaireOrientationVlmAvantTarvik::LibelleDIdent(ANetXi->GetBaseXi(), ANet.IdentCommentaireOrientation),
          ANet.IdentZone,
          ANet.AvisConseil};
}

}  // namespace

void TNetOrientationEleve::ConvertirDepuisNet(const TypeNetOrientationEleve& ANet, TypeOrientationEleve& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_OrientationEleveSuppression(AGenre)) return;
  NetTableTrv_OrientationEleveLire(
      this,
      {ANet.Ident, ANet.IdentEleve, ANet.GenreOrientation, ANet.Ordre, ANet.IdentOrientation, ANet.IdentSpecialite,
       ANet.IdentEtablissement, ANet.IdentOption, ANet.Commentaire, ANet.IdentZone, ANet.AvisConseil},
      AArticle, AErreur);
}

void TNetOrientationEleve::ConvertirVersNet(const TypeOrientationEleve& AArticle, TypeNetOrientationEleve& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_OrientationEleveSuppression(AGenre)) return;
  const TNetTableTrv_OrientationEleveTables tables = NetTableTrv_OrientationEleveTables(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(tables.Eleves, AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentOrientation =
      NumeroVersIdent(tables.Orientations, AArticle.NumeroOrientation, false, 0, false, AErreur, GetXi());
  ANet.IdentSpecialite =
      NumeroVersIdent(tables.Specialites, AArticle.NumeroSpecialite, false, 0, false, AErreur, GetXi());
  ANet.IdentEtablissement =
      NumeroVersIdent(tables.Etablissements, AArticle.NumeroEtablissement, false, 0, false, AErreur, GetXi());
  ANet.IdentOption = NumeroVersIdent(tables.Options, AArticle.NumeroOption, false, 0, false, AErreur, GetXi());
  ANet.IdentZone = NumeroVersIdent(tables.Zones, AArticle.NumeroZone, false, 0, false, AErreur, GetXi());
  // Where the row was entered is not kept in a base.
  ANet.OrigineSaisie = OSO_Aucune;
}

void TNetOrientationEleveVlmAvantTarvik::ConvertirDepuisNet(const TypeNetOrientationEleveVlmAvantTarvik& ANet,
                                                            TypeOrientationEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  NetTableTrv_OrientationEleveLire(this, NetTableTrv_OrientationEleveAncien(this, ANet, ANet.IdentEtablissement),
                                   AArticle, AErreur);
}

void TNetOrientationEleveVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetOrientationEleveVlmAvantTarvik& ANet,
                                                            TypeOrientationEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, cNetTableTrv_OrientationEleveEtablissementsAccueil, ANet.IdentEtablissement);
  NetTableTrv_OrientationEleveLire(this, NetTableTrv_OrientationEleveAncien(this, ANet, etablissement), AArticle,
                                   AErreur);
}

void TNetOrientationEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetOrientationEleveVLMAvant11_0_0& ANet,
                                                            TypeOrientationEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_OrientationEleveSuppression(AGenre)) return;
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, cNetTableTrv_OrientationEleveEtablissementsAccueil, ANet.IdentEtablissement);
  NetTableTrv_OrientationEleveLire(
      this,
      {ANet.Ident, ANet.IdentEleve, ANet.GenreOrientation, ANet.Ordre, ANet.IdentOrientation, ANet.IdentSpecialite,
       etablissement, ANet.IdentOption,
       TXiCommentaireOrientationVlmAvantTarvik::LibelleDIdent(GetBaseXi(), ANet.IdentCommentaireOrientation),
       ANet.IdentZone, ANet.AvisConseil},
      AArticle, AErreur);
}

void TNetOrientationEleveVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                             IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetOrientationEleveVLMAvant11_0_0*>(AAdresseStocke);
  // Only a teacher's grade book marks the rows it deleted.
  if (stocke == nullptr || !stocke->SuppressionClient || !InstanciateurNetXiTrv::EstBaseTessarin(GetNetBase())) return;
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  if (base == nullptr || base->RequetesSuppressionArticleTessarin() == nullptr) return;
  Chaine nomClasse;
  GetNomClasseTable(nomClasse);
  base->RequetesSuppressionArticleTessarin()->EnregistrerSuppression(nomClasse, ANumero);
}

TNetXi* TInstanciateurOrientationEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetOrientationEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetOrientationEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetOrientationEleveVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetOrientationEleveVlmAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiOrientationEleve::StaticClass(), u"ORIENTATIONELEVE", u".ORE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
