#include "storage/forecast/NetTableTrv_ModeleOrientation.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_ModeleOrientation.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_COPIES_STOCKEES(TypeNetModeleOrientation, TypeModeleOrientation);
MK_COPIES_STOCKEES_LECTURE(TypeNetModeleOrientationVLMAvantTarvik, TypeModeleOrientation);
MK_COPIES_STOCKEES_LECTURE(TypeNetModeleOrientationVLMAvant11_0_0, TypeModeleOrientation);

MK_DEFINIR_CLASSE(TNetModeleOrientation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModeleOrientationVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModeleOrientationVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxModeleOrientation, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_ModeleOrientation {
// In column order: Niveau, Classe, Nature, Orientation, Specialite, Eleve,
// Sexe, EtablissementOrigine, Zone, SecteurDActivite, CSP, Options, Cycle,
// Etablissement, Origine.
const TypeTableauRangColonnesOrientation RangsColonnesCSP = {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15};
const TypeTableauRangColonnesOrientation RangsColonnesSecteur = {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15};
}  // namespace NetTableTrv_ModeleOrientation

namespace {

bool NetTableTrv_ModeleOrientationSuppression(uint8_t AGenre) {
  return NetCommandeDeGenre(AGenre) == TypeNetCommande::S;
}

// The three tables of an old raw record, read whole wherever they lie.
template <class TStocke>
void NetTableTrv_ModeleOrientationTableaux(const TStocke& ANet, TypeModeleOrientation& AArticle) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.TabRangCol = LireNonAligne<TypeTableauRangColonnesOrientation>(octets + offsetof(TStocke, TabRangCol));
  AArticle.TabVisibleCol =
      LireNonAligne<TypeTableauVisibliteColonnesOrientation>(octets + offsetof(TStocke, TabVisibleCol));
  AArticle.TabLargeurCol =
      LireNonAligne<TypeTableauLargeurColonnesOrientation>(octets + offsetof(TStocke, TabLargeurCol));
}

void NetTableTrv_ModeleOrientationMarquer(TXiModeleOrientation* ATable, uint32_t ANumero,
                                          TypeOrigineCreationModeleOrientation AOrigine) {
  TypeModeleOrientation modele;
  ATable->LireArticle(ANumero, modele);
  modele.OrigineCreation = AOrigine;
  ATable->Modifier(ANumero, &modele);
}

}  // namespace

void TNetModeleOrientation::ConvertirDepuisNet(const TypeNetModeleOrientation& ANet, TypeModeleOrientation& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_ModeleOrientationSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationModeleOrientation>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCMO_Pre_Secteur + 1, u"OrigineCreation"));
}

void TNetModeleOrientation::ConvertirVersNet(const TypeModeleOrientation& AArticle, TypeNetModeleOrientation& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_ModeleOrientationSuppression(AGenre)) return;
  CopierChampsVersNet(AArticle, ANet);
}

void TNetModeleOrientationVLMAvantTarvik::ConvertirDepuisNet(const TypeNetModeleOrientationVLMAvantTarvik& ANet,
                                                             TypeModeleOrientation& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_ModeleOrientationSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte10>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetModeleOrientationVLMAvantTarvik, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = TXiModeleOrientation::OrigineCreationDeLibelle(AArticle.Libelle);
  NetTableTrv_ModeleOrientationTableaux(ANet, AArticle);
}

void TNetModeleOrientationVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetModeleOrientationVLMAvant11_0_0& ANet,
                                                             TypeModeleOrientation& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_ModeleOrientationSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  // A length byte above 11 raises: the record is damaged.
  AArticle.Libelle = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Libelle, sizeof(ANet.Libelle) - 1);
  AArticle.OrigineCreation = TXiModeleOrientation::OrigineCreationDeLibelle(AArticle.Libelle);
  NetTableTrv_ModeleOrientationTableaux(ANet, AArticle);
}

void TGestionnaireArticlesInitiauxModeleOrientation::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiModeleOrientation* table = base->XiModeleOrientation();
  if (table == nullptr) return;
  static const struct {
    TypeOrigineCreationModeleOrientation Origine;
    const TResourceString* Libelle;
    const TypeTableauRangColonnesOrientation* Rangs;
  } cModeles[] = {
      {OCMO_Pre_Standard, &rsModeleOrientationStandard, nullptr},
      {OCMO_Pre_CSP, &rsModeleOrientationCSP, &NetTableTrv_ModeleOrientation::RangsColonnesCSP},
      {OCMO_Pre_Secteur, &rsModeleOrientationSecteur, &NetTableTrv_ModeleOrientation::RangsColonnesSecteur}};
  for (const auto& m : cModeles) {
    if (NumeroDeCle(table->FIndexOrigineCreation, {m.Origine}) != 0) continue;
    const Chaine libelle = LoadResString(*m.Libelle);
    uint32_t numero = NumeroDeCle(table->FIndexLibelle, {libelle});
    if (AServeur) continue;
    if (m.Rangs == nullptr) {
      // "Standard" is made by the service from its label alone; every
      // failure leaves it as it is.
      try {
        if (numero == 0) {
          IPtr<IServiceModeleOrientation> service;
          ServiceTrv_ModeleOrientation::ServiceModeleOrientation(base->Services(), service);
          service->Creer(libelle, numero);
        }
        if (numero != 0) NetTableTrv_ModeleOrientationMarquer(table, numero, m.Origine);
      } catch (...) {
        // The layout stays missing or unmarked.
      }
      continue;
    }
    if (numero != 0) {
      // A failure here ends the run; the caller of the managers reports
      // nothing.
      NetTableTrv_ModeleOrientationMarquer(table, numero, m.Origine);
      continue;
    }
    TypeModeleOrientation modele;
    table->InitialiserArticle(modele);
    modele.Libelle = libelle;
    modele.OrigineCreation = m.Origine;
    modele.TabRangCol = *m.Rangs;
    modele.TabVisibleCol.fill(Boolean(true));
    modele.TabLargeurCol = LargeursColonnesOrientationParDefaut;
    try {
      IPtr<IServiceModeleOrientation> service;
      ServiceTrv_ModeleOrientation::ServiceModeleOrientation(base->Services(), service);
      service->CreerSurModele(modele, numero);
    } catch (...) {
      // The layout stays missing.
    }
  }
}

TNetXi* TInstanciateurModeleOrientation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetModeleOrientation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetModeleOrientationVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetModeleOrientationVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiModeleOrientation::StaticClass(), u"MODELEORIENTATION", u".MOO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiModeleOrientation::StaticClass(),
                         new TGestionnaireArticlesInitiauxModeleOrientation(ANetBase->GetBaseXi()));
  return netXi;
}
