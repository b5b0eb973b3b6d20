#include "storage/structure/NetTableTrv_PoleDisciplinaire.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetPoleDisciplinaire, TypePoleDisciplinaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetPoleDisciplinaireQELAvantTarvik, TypePoleDisciplinaire);

MK_DEFINIR_CLASSE(TNetPoleDisciplinaire, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPoleDisciplinaireQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_PoleDisciplinaire {

TypeOrigineCreationPoleDisciplinaire OrigineDeLibelle(const Chaine& ALibelle) {
  // The older bases named the example poles in French whatever the
  // language of the program.
  if (AnsiSameText(ALibelle, u"Pôle artistique")) return OCPD_Expl_Artistique;
  if (AnsiSameText(ALibelle, u"Pôle littéraire")) return OCPD_Expl_Litteraire;
  if (AnsiSameText(ALibelle, u"Pôle scientifique")) return OCPD_Expl_Scientifique;
  return OCPD_Utilisateur;
}

}  // namespace NetTableTrv_PoleDisciplinaire

namespace {

TXiClientServeur_* NetTableTrv_PoleDisciplinaireProfesseurs(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseur()) : nullptr;
}

}  // namespace

void TNetPoleDisciplinaire::ConvertirDepuisNet(const TypeNetPoleDisciplinaire& ANet, TypePoleDisciplinaire& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  if (static_cast<uint8_t>(ANet.OrigineCreation) > static_cast<uint8_t>(OCPD_Expl_Scientifique)) {
    // An origin beyond the enumeration cannot name a built-in pole.
    AjouterErreurConversionLecture(
        AErreur, Format(LoadResString(rsStockageOrigineCreationInconnue), {static_cast<int>(ANet.OrigineCreation)}));
    AArticle.OrigineCreation = OCPD_Utilisateur;
  }
  AArticle.NumeroCoordinateur = IdentVersNumero(NetTableTrv_PoleDisciplinaireProfesseurs(this), ANet.IdentCoordinateur,
                                                false, 0, false, AErreur, GetXi());
}

void TNetPoleDisciplinaire::ConvertirVersNet(const TypePoleDisciplinaire& AArticle, TypeNetPoleDisciplinaire& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCoordinateur = NumeroVersIdent(NetTableTrv_PoleDisciplinaireProfesseurs(this),
                                           AArticle.NumeroCoordinateur, false, 0, false, AErreur, GetXi());
}

void TNetPoleDisciplinaireQELAvantTarvik::ConvertirDepuisNet(const TypeNetPoleDisciplinaireQELAvantTarvik& ANet,
                                                             TypePoleDisciplinaire& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte30>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetPoleDisciplinaireQELAvantTarvik, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = NetTableTrv_PoleDisciplinaire::OrigineDeLibelle(AArticle.Libelle);
  AArticle.NumeroCoordinateur = IdentVersNumero(NetTableTrv_PoleDisciplinaireProfesseurs(this), ANet.IdentCoordinateur,
                                                false, 0, false, AErreur, GetXi());
}

uint32_t TGestionnaireArticlesInitiauxPoleDisciplinaire::AdopterPole(bool AServeur,
                                                                    TypeOrigineCreationPoleDisciplinaire AOrigine,
                                                                    const Chaine& ALibelle) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiPoleDisciplinaire* table = base->XiPoleDisciplinaire();
  if (table == nullptr) return 0;
  TypeArticleInitial article;
  article.ChercherParGenre = [table, AOrigine]() { return NumeroDeCle(table->FIndexOrigineCreation, {AOrigine}); };
  article.ChercherParLibelle = [table, &ALibelle]() { return NumeroDeCle(table->FIndexLibelle, {ALibelle}); };
  article.DonnerGenre = [table, AOrigine](uint32_t ANumero) {
    TypePoleDisciplinaire pole;
    table->LireArticle(ANumero, pole);
    pole.OrigineCreation = AOrigine;
    if (!table->Modifier(ANumero, pole)) throw EExceptionModificationImpossible();
  };
  // The service makes a user's pole: the new row then takes the origin.
  article.Creer = [base, &ALibelle, &article]() {
    IPtr<IServicePoleDisciplinaire> service;
    ServiceTrv_PoleDisciplinaire::ServicePoleDisciplinaire(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(ALibelle, numero);
    if (numero != 0) article.DonnerGenre(numero);
    return numero;
  };
  return TrouverOuCreerArticle(AServeur, article);
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::InitialiserArticlesSpeciaux(bool AServeur) {
  TXiPoleDisciplinaire* table = GetBaseXiTrv()->XiPoleDisciplinaire();
  if (table == nullptr) return;
  const uint32_t numero = AdopterPole(AServeur, OCPD_Vide, Chaine());
  table->SetNumeroPoleVide(numero);
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  AdopterPole(false, OCPD_Expl_Artistique, LoadResString(rsStockagePoleArtistique));
  AdopterPole(false, OCPD_Expl_Litteraire, LoadResString(rsStockagePoleLitteraire));
  AdopterPole(false, OCPD_Expl_Scientifique, LoadResString(rsStockagePoleScientifique));
}

TNetXi* TInstanciateurPoleDisciplinaire::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPoleDisciplinaire>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetPoleDisciplinaireQELAvantTarvik>())});
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                  TXiPoleDisciplinaire::StaticClass(), u"POLEDISCIPLINAIRE",
                                  VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPoleDisciplinaire::StaticClass(),
                         new TGestionnaireArticlesInitiauxPoleDisciplinaire(ANetBase->GetBaseXi()));
  return netXi;
}
