#include "storage/school-life/NetTableTrv_MotifAbsenceRessource.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/UtilitaireFormatage.h"

MK_COPIES_STOCKEES(TypeNetMotifAbsenceRessource, TypeMotifAbsenceRessource);
MK_COPIES_STOCKEES_LECTURE(TypeNetMotifAbsenceRessourceQELAvantTarvik, TypeMotifAbsenceRessource);

MK_DEFINIR_CLASSE(TNetMotifAbsenceRessource, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifAbsenceRessourceQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifAbsenceRessourceVLMAvantTARVIK, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifAbsenceProfesseurVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifAbsenceProfesseurVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceRessource, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

constexpr uint8_t kNetTableTrv_MotifAbsenceRessourceNbPredefinis = 15;

struct TypeNetTableTrv_MotifAbsenceRessourceDefaut {
  const TResourceString* Libelle;
  int32_t Couleur;
  TypeStatutMotif Professeur;
  TypeStatutMotif Eleves;  // groups, classes and class parts alike; never rooms
};

// Origins 1 to 15, in order.
const TypeNetTableTrv_MotifAbsenceRessourceDefaut kNetTableTrv_MotifAbsenceRessourceDefauts[15] = {
    {&rsStockageMotifAbsenceRessourceMaladie, 0x00FFFF, TypeStatutMotif::Personnel, TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceGardeEnfant, 0x0000FF, TypeStatutMotif::Personnel, TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceEvenementFamilial, 0xFF8080, TypeStatutMotif::Personnel, TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceConvenancePersonnelle, 0xFF0000, TypeStatutMotif::Personnel,
     TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceExamens, 0x40FF00, TypeStatutMotif::Personnel, TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceAutres, 0xFF80FF, TypeStatutMotif::Personnel, TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceFormationsEtConcours, 0xFFFF00, TypeStatutMotif::Administratif,
     TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceSyndicat, 0x808040, TypeStatutMotif::Administratif, TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceFonctionsElectives, 0x0080FF, TypeStatutMotif::Administratif,
     TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceReunionsInternes, 0x008080, TypeStatutMotif::Administratif,
     TypeStatutMotif::SMAucun},
    {&rsStockageMotifAbsenceRessourceSortiePedagogique, 0x800080, TypeStatutMotif::Accompagnateur,
     TypeStatutMotif::AbsEleve},
    {&rsStockageMotifAbsenceRessourceActiviteSportive, 0x808000, TypeStatutMotif::Accompagnateur,
     TypeStatutMotif::AbsEleve},
    {&rsStockageMotifAbsenceRessourceActiviteCulturelle, 0xF0CAA6, TypeStatutMotif::Accompagnateur,
     TypeStatutMotif::AbsEleve},
    {&rsStockageMotifAbsenceRessourceMetierama, 0x000080, TypeStatutMotif::Accompagnateur, TypeStatutMotif::AbsEleve},
    {&rsStockageMotifAbsenceRessourceStage, 0xFF00FF, TypeStatutMotif::SMAucun, TypeStatutMotif::AbsEleve},
};

TXiMotifAbsenceRessource* NetTableTrv_MotifAbsenceRessourceTable(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? base->XiMotifAbsenceRessource() : nullptr;
}

TypeStatutMotif NetTableTrv_MotifAbsenceRessourceStatut(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeStatutMotif>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(TypeStatutMotif::AbsEleve) + 1, u"StatutMotif"));
}

// The grades product's forms: a teacher's status only, then the
// recognition of the predefined reasons.
void NetTableTrv_MotifAbsenceRessourceVLM(TNetXiTrv* ANetXi, uint32_t AIdent, int32_t ACouleur,
                                          TypeStatutMotif AStatutProfesseur, const Chaine& ALibelle,
                                          TypeMotifAbsenceRessource& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.CouleurMotif = ACouleur;
  AArticle.StatutMotif.fill(TypeStatutMotif::SMAucun);
  AArticle.StatutMotif[static_cast<size_t>(TypeGenreRessource::Professeur)] = AStatutProfesseur;
  AArticle.Libelle = ALibelle;
  NetTableTrv_MotifAbsenceRessource::ReconnaitreMotifPredefini(NetTableTrv_MotifAbsenceRessourceTable(ANetXi),
                                                               AArticle);
}

}  // namespace

void TMotifsAbsenceParDefaut::GetArticlePreExistant(TXiMotifAbsenceRessource* AXiMotifAbsenceRessource, uint8_t AFlag,
                                                    TypeMotifAbsenceRessource& AArticle) {
  if (AXiMotifAbsenceRessource != nullptr)
    AXiMotifAbsenceRessource->InitialiserArticle(AArticle);
  else
    AArticle = TypeMotifAbsenceRessource{};
  const uint8_t flag = AFlag % 128;
  AArticle.CouleurMotif = 0xFFFFFF;
  AArticle.StatutMotif.fill(TypeStatutMotif::SMAucun);
  AArticle.Libelle.clear();
  // Values beyond the fifteen reasons stand for no predefined reason.
  if (flag == 0 || flag > kNetTableTrv_MotifAbsenceRessourceNbPredefinis) {
    AArticle.OrigineCreation = OCMAR_Utilisateur;
    return;
  }
  const TypeNetTableTrv_MotifAbsenceRessourceDefaut& defaut = kNetTableTrv_MotifAbsenceRessourceDefauts[flag - 1];
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceRessource>(flag);
  AArticle.CouleurMotif = defaut.Couleur;
  AArticle.StatutMotif[static_cast<size_t>(TypeGenreRessource::Professeur)] = defaut.Professeur;
  AArticle.StatutMotif[static_cast<size_t>(TypeGenreRessource::Groupe)] = defaut.Eleves;
  AArticle.StatutMotif[static_cast<size_t>(TypeGenreRessource::Classe)] = defaut.Eleves;
  AArticle.StatutMotif[static_cast<size_t>(TypeGenreRessource::PartieDivision)] = defaut.Eleves;
  AArticle.Libelle = LoadResString(*defaut.Libelle);
}

namespace NetTableTrv_MotifAbsenceRessource {

TypeStatutMotif StatutDeStatutJV(uint8_t AStatut) {
  switch (AStatut) {
    case MAP_Administratif: return TypeStatutMotif::Administratif;
    case MAP_Personnel: return TypeStatutMotif::Personnel;
    case MAP_Accompagnateur: return TypeStatutMotif::Accompagnateur;
    default: return TypeStatutMotif::SMAucun;
  }
}

void ReconnaitreMotifPredefini(TXiMotifAbsenceRessource* ATable, TypeMotifAbsenceRessource& AArticle) {
  AArticle.OrigineCreation = OCMAR_Utilisateur;
  AArticle.StatutDEP = depAucun;
  for (uint8_t k = 1; k <= kNetTableTrv_MotifAbsenceRessourceNbPredefinis; ++k) {
    const Chaine libelle = LoadResString(*kNetTableTrv_MotifAbsenceRessourceDefauts[k - 1].Libelle);
    if (UtilitaireFormatage::DiffereSansCasseNiAccents(AArticle.Libelle, libelle)) continue;
    // The stored colour and statuses stay: only the origin and the exact
    // label come from the predefined reason.
    TypeMotifAbsenceRessource predefini;
    TMotifsAbsenceParDefaut::GetArticlePreExistant(ATable, k, predefini);
    AArticle.OrigineCreation = predefini.OrigineCreation;
    AArticle.Libelle = predefini.Libelle;
    return;
  }
}

}  // namespace NetTableTrv_MotifAbsenceRessource

void TNetMotifAbsenceRessource::ConvertirDepuisNet(const TypeNetMotifAbsenceRessource& ANet,
                                                   TypeMotifAbsenceRessource& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceRessource>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, TXiMotifAbsenceRessource::cNbOrigines, u"OrigineCreation"));
  for (size_t genre = 0; genre < AArticle.StatutMotif.size(); ++genre)
    AArticle.StatutMotif[genre] = NetTableTrv_MotifAbsenceRessourceStatut(this, AErreur, ANet.StatutMotif[genre]);
  AArticle.StatutDEP = static_cast<TypeStatutDEP>(
      ValeurEnumerationStockee(this, AErreur, ANet.StatutDEP, depRaisonIndividuelle + 1, u"StatutDEP"));
}

void TNetMotifAbsenceRessource::ConvertirVersNet(const TypeMotifAbsenceRessource& AArticle,
                                                 TypeNetMotifAbsenceRessource& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  for (size_t genre = 0; genre < AArticle.StatutMotif.size(); ++genre)
    ANet.StatutMotif[genre] = static_cast<uint8_t>(AArticle.StatutMotif[genre]);
}

void TNetMotifAbsenceRessourceQELAvantTarvik::ConvertirDepuisNet(const TypeNetMotifAbsenceRessourceQELAvantTarvik& ANet,
                                                                 TypeMotifAbsenceRessource& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte25 libelle = ANet.Libelle;
  const TypeNetMotifAbsenceRessourceStatuts statuts = ANet.StatutMotif;
  CopierChampsDepuisNet(ANet, AArticle);
  for (size_t genre = 0; genre < AArticle.StatutMotif.size(); ++genre)
    AArticle.StatutMotif[genre] = NetTableTrv_MotifAbsenceRessourceStatut(this, AErreur, statuts[genre]);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.StatutDEP = static_cast<TypeStatutDEP>(
      ValeurEnumerationStockee(this, AErreur, ANet.StatutDEP, depRaisonIndividuelle + 1, u"StatutDEP"));
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceRessource>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, TXiMotifAbsenceRessource::cNbOrigines, u"OrigineCreation"));
}

void TNetMotifAbsenceRessourceVLMAvantTARVIK::ConvertirDepuisNet(const TypeNetMotifAbsenceRessourceVLMAvantTARVIK& ANet,
                                                                 TypeMotifAbsenceRessource& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte25 libelle = ANet.Libelle;
  NetTableTrv_MotifAbsenceRessourceVLM(this, ANet.Ident, ANet.CouleurMotif,
                                       NetTableTrv_MotifAbsenceRessourceStatut(this, AErreur, ANet.StatutMotif),
                                       libelle.EnChaine(), AArticle);
}

void TNetMotifAbsenceProfesseurVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetMotifAbsenceProfesseurVLMAvant12_0_0& ANet, TypeMotifAbsenceRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte25 libelle = ANet.Libelle;
  NetTableTrv_MotifAbsenceRessourceVLM(this, ANet.Ident, ANet.CouleurMotif,
                                       NetTableTrv_MotifAbsenceRessource::StatutDeStatutJV(ANet.StatutMotif),
                                       libelle.EnChaine(), AArticle);
}

void TNetMotifAbsenceProfesseurVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetMotifAbsenceProfesseurVLMAvant11_0_0& ANet, TypeMotifAbsenceRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MotifAbsenceRessourceVLM(this, ANet.Ident, ANet.CouleurMotif,
                                       NetTableTrv_MotifAbsenceRessource::StatutDeStatutJV(ANet.StatutMotif),
                                       ANet.Libelle.EnChaine(), AArticle);
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMotifAbsenceRessource* table = base != nullptr ? base->XiMotifAbsenceRessource() : nullptr;
  if (table == nullptr) return;
  for (uint8_t k = 1; k <= kNetTableTrv_MotifAbsenceRessourceNbPredefinis; ++k) {
    uint32_t numero = 0;
    try {
      TypeMotifAbsenceRessource motif;
      TMotifsAbsenceParDefaut::GetArticlePreExistant(table, k, motif);
      numero = table->FIndexOrigineCreation->NumeroPremierEgal(motif, 1);
      // A row found by its label keeps its own origin.
      if (numero == 0) numero = table->FIndexLibelle->NumeroPremierEgal(motif, 1);
      if (numero == 0 && !AServeur) {
        try {
          IPtr<IServiceMotifAbsenceRessource> service;
          ServiceTrv_MotifAbsenceRessource::ServiceMotifAbsenceRessource(base->Services(), service);
          service->CreerSurModele(motif, numero);
        } catch (...) {
          // A reason the service refuses has no row.
          numero = 0;
        }
      }
    } catch (...) {
      // A lookup that fails leaves the reason without row.
      numero = 0;
    }
    table->SetNumeroMotifPredefini(static_cast<TypeOrigineCreationMotifAbsenceRessource>(k), numero);
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurMotifAbsenceRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMotifAbsenceRessource>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetMotifAbsenceRessourceQELAvantTarvik>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMotifAbsenceProfesseurVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMotifAbsenceProfesseurVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMotifAbsenceRessourceVLMAvantTARVIK>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMotifAbsenceRessource::StaticClass(), u"MOTIFABSENCERESSOURCE",
                              u".MAP", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (BaseXiTrv(ANetBase) != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMotifAbsenceRessource::StaticClass(),
                         new TGestionnaireArticlesInitiauxMotifAbsenceRessource(BaseXiTrv(ANetBase)));
  return netXi;
}
