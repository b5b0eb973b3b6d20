#include "storage/structure/NetTableTrv_MaquetteReleve.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/communication/TableTrv_Entete.h"

MK_COPIES_STOCKEES(TypeNetMaquetteReleve, TypeMaquetteReleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetMaquetteReleveVlmAvant21_0_0, TypeMaquetteReleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetMaquetteReleveVLMAvantTarvik, TypeMaquetteReleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetMaquetteReleveAvant12_0_0, TypeMaquetteReleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetMaquetteReleveVLMAvant11_0_0, TypeMaquetteReleve);

MK_DEFINIR_CLASSE(TNetMaquetteReleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMaquetteReleveVlmAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMaquetteReleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMaquetteReleveAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMaquetteReleveVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMaquetteReleve, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_MaquetteReleve {

TypeOrigineCreationMaquetteReleve OrigineDeLibelle(const Chaine& ALibelle) {
  return TXiMaquetteReleve::EstLibelleStandard(ALibelle) ? TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard
                                                         : TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
}

}  // namespace NetTableTrv_MaquetteReleve

namespace {

TXiClientServeur_* NetTableTrv_MaquetteReleveEntetes(TNetXi* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  return base != nullptr ? base->XiEntete() : nullptr;
}

TypeAffichageDestinataire NetTableTrv_MaquetteReleveDestinataire(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                 uint8_t AValeur) {
  return static_cast<TypeAffichageDestinataire>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(AD_AfficherAdresse) + 1, u"AfficherDestinataire"));
}

// Block by block; the alignment bytes of the older blocks are dropped.
template <typename TBloc>
void NetTableTrv_MaquetteReleveEsthetique(const std::array<TBloc, 2>& ANet, TypeParamEsthetiqueReleve& AArticle) {
  for (size_t i = 0; i < ANet.size(); ++i) {
    const auto* octets = reinterpret_cast<const uint8_t*>(&ANet[i]);
    AArticle[i].AvecCadre = ANet[i].AvecCadre;
    AArticle[i].CouleurFond = LireNonAligne<int32_t>(octets + offsetof(TBloc, CouleurFond));
  }
}

}  // namespace

void TNetMaquetteReleve::ConvertirDepuisNet(const TypeNetMaquetteReleve& ANet,
    TypeMaquetteReleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMaquetteReleve>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation,
      static_cast<uint8_t>(TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard) + 1, u"OrigineCreation"));
  AArticle.AfficherDestinataire =
      NetTableTrv_MaquetteReleveDestinataire(this, AErreur, ANet.AfficherDestinataire);
  NetTableTrv_MaquetteReleveEsthetique(ANet.EsthetiqueReleve, AArticle.EsthetiqueReleve);
  AArticle.NumeroEntete =
      IdentVersNumero(NetTableTrv_MaquetteReleveEntetes(this), ANet.IdentEntete, true, 0, false, AErreur, GetXi());
}

void TNetMaquetteReleve::ConvertirVersNet(const TypeMaquetteReleve& AArticle, TypeNetMaquetteReleve& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.AfficherDestinataire = static_cast<uint8_t>(AArticle.AfficherDestinataire);
  for (size_t i = 0; i < ANet.EsthetiqueReleve.size(); ++i) {
    ANet.EsthetiqueReleve[i].AvecCadre = AArticle.EsthetiqueReleve[i].AvecCadre;
    ANet.EsthetiqueReleve[i].CouleurFond = AArticle.EsthetiqueReleve[i].CouleurFond;
  }
  ANet.IdentEntete =
      NumeroVersIdent(NetTableTrv_MaquetteReleveEntetes(this), AArticle.NumeroEntete, true, 0, false, AErreur, GetXi());
}

void TNetMaquetteReleveVlmAvant21_0_0::ConvertirDepuisNet(const TypeNetMaquetteReleveVlmAvant21_0_0& ANet,
    TypeMaquetteReleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.AfficherDestinataire = NetTableTrv_MaquetteReleveDestinataire(this, AErreur, ANet.AfficherDestinataire);
  NetTableTrv_MaquetteReleveEsthetique(ANet.EsthetiqueReleve, AArticle.EsthetiqueReleve);
  AArticle.OrigineCreation = NetTableTrv_MaquetteReleve::OrigineDeLibelle(AArticle.Libelle);
}

void TNetMaquetteReleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetMaquetteReleveVLMAvantTarvik& ANet,
    TypeMaquetteReleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte16>(octets + offsetof(TypeNetMaquetteReleveVLMAvantTarvik, Libelle)).EnChaine();
  AArticle.TitreReleve =
      LireNonAligne<TypeChaineCourte40>(octets + offsetof(TypeNetMaquetteReleveVLMAvantTarvik, TitreReleve)).EnChaine();
  AArticle.NomEntete =
      LireNonAligne<TypeChaineCourte30>(octets + offsetof(TypeNetMaquetteReleveVLMAvantTarvik, NomEntete)).EnChaine();
  AArticle.AfficherDestinataire = NetTableTrv_MaquetteReleveDestinataire(this, AErreur, ANet.AfficherDestinataire);
  AArticle.TexteMention =
      LireNonAligne<TypeChaineCourte40>(octets + offsetof(TypeNetMaquetteReleveVLMAvantTarvik, TexteMention))
          .EnChaine();
  AArticle.NomSignataire =
      LireNonAligne<TypeChaineCourte40>(octets + offsetof(TypeNetMaquetteReleveVLMAvantTarvik, NomSignataire))
          .EnChaine();
  NetTableTrv_MaquetteReleveEsthetique(ANet.EsthetiqueReleve, AArticle.EsthetiqueReleve);
  AArticle.OrigineCreation = NetTableTrv_MaquetteReleve::OrigineDeLibelle(AArticle.Libelle);
}

void TNetMaquetteReleveAvant12_0_0::ConvertirDepuisNet(const TypeNetMaquetteReleveAvant12_0_0& ANet,
    TypeMaquetteReleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte16>(octets + offsetof(TypeNetMaquetteReleveAvant12_0_0, Libelle)).EnChaine();
  AArticle.TitreReleve =
      LireNonAligne<TypeChaineCourte40>(octets + offsetof(TypeNetMaquetteReleveAvant12_0_0, TitreReleve)).EnChaine();
  AArticle.NomEntete =
      LireNonAligne<TypeChaineCourte30>(octets + offsetof(TypeNetMaquetteReleveAvant12_0_0, NomEntete)).EnChaine();
  AArticle.AfficherDestinataire = NetTableTrv_MaquetteReleveDestinataire(this, AErreur, ANet.AfficherDestinataire);
  AArticle.TexteMention =
      LireNonAligne<TypeChaineCourte40>(octets + offsetof(TypeNetMaquetteReleveAvant12_0_0, TexteMention)).EnChaine();
  NetTableTrv_MaquetteReleveEsthetique(ANet.EsthetiqueReleve, AArticle.EsthetiqueReleve);
  AArticle.OrigineCreation = NetTableTrv_MaquetteReleve::OrigineDeLibelle(AArticle.Libelle);
}
void TNetMaquetteReleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMaquetteReleveVLMAvant11_0_0& ANet,
                                                          TypeMaquetteReleve& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  if (auto* table = dynamic_cast<TXiMaquetteReleve*>(GetXi())) table->InitialiserArticle(AArticle);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.AfficherAbsence = ANet.AfficherAbsences;
  AArticle.AfficherRetard = ANet.AfficherRetards;
  // The old date flag was that of the marks; the report's own date keeps
  // its default.
  AArticle.AfficherDateDevoir = ANet.AfficherDate;
  AArticle.DestinataireNomPlusPrenom = Boolean(!static_cast<bool>(ANet.AfficherPrenomNom));
  // The old flag only showed the addressee's name; otherwise the default
  // (the address) stays.
  if (ANet.AfficherAdresse) AArticle.AfficherDestinataire = AD_AfficherNom;
  AArticle.OrigineCreation = NetTableTrv_MaquetteReleve::OrigineDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxMaquetteReleve::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMaquetteReleve* table = base->XiMaquetteReleve();
  if (table == nullptr) return;
  const Chaine libelle = LoadResString(rsMaquetteReleveStandard);
  uint32_t numero = 0;
  try {
    numero = NumeroDeCle(table->FIndexOrigineCreation, {TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard});
  } catch (...) {
    numero = 0;
  }
  if (numero == 0) {
    try {
      numero = NumeroDeCle(table->FIndexLibelle, {libelle});
      if (numero == 0 && !AServeur) {
        IPtr<IServiceMaquetteReleve> service;
        ServiceTrv_MaquetteReleve::ServiceMaquetteReleve(base->Services(), service);
        service->Creer(libelle, numero);
      }
    } catch (...) {
      // The built-in template is then missing.
      numero = 0;
    }
    // A template of that label becomes the built-in one, even in the
    // server's copy: the origin is not among what older bases sent.
    if (numero != 0) {
      TypeMaquetteReleve maquette;
      table->LireArticle(numero, maquette);
      maquette.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
      if (!table->Modifier(numero, maquette)) {
        table->SetNumeroMaquetteStandard(0);
        throw EExceptionModificationImpossible();
      }
    }
  }
  table->SetNumeroMaquetteStandard(numero);
}

TNetXi* TInstanciateurMaquetteReleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMaquetteReleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMaquetteReleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMaquetteReleveAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMaquetteReleveVLMAvantTarvik>())});
  // Below 21 every other base kept the record without the co-signature,
  // stamp, absence counts, competences and letterhead.
  if (classe == ClasseNetXi<TNetMaquetteReleve>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetMaquetteReleveVlmAvant21_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMaquetteReleve::StaticClass(), u"MAQUETTERELEVE", u".MRQ",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMaquetteReleve::StaticClass(),
                         new TGestionnaireArticlesInitiauxMaquetteReleve(ANetBase->GetBaseXi()));
  return netXi;
}
