#include "storage/timetable/NetTableTrv_RelationAssouplissementMatiereRessource.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TNetRelationAssouplissementMatiereRessource, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationAssouplissementMatiereRessourceQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource,
                  TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_RelationAssouplissementMatiereRessourceInterne {

constexpr uint8_t kDernierGenre = static_cast<uint8_t>(TypeGenreRessource::Salle);
constexpr uint8_t kNombreDiagnostics = static_cast<uint8_t>(DiagChangementSemaineGAEV) + 1;

TXiClientServeur_* Matieres(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

TXiClientServeur_* TableDeGenre(TNetXiTrv* ANetXi, TypeGenreRessource AGenre) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->GetTableDeGenreRessource(AGenre) : nullptr;
}

// What both formats hold the same way: the diagnostic, the kind, the
// resource and the subject.
void Lire(TNetXiTrv* ANetXi, uint32_t AIdent, uint8_t ADiagnostic, uint8_t AGenre, uint32_t AIdentRessource,
          uint32_t AIdentMatiere, TypeRelationAssouplissementMatiereRessource& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.Diagnostic = static_cast<TypeDiagnostic>(
      ValeurEnumerationStockee(ANetXi, AErreur, ADiagnostic, kNombreDiagnostics, u"Diagnostic"));
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(AGenre);
  if (AGenre > kDernierGenre) {
    AArticle.NumeroRessource = 0;
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    AArticle.NumeroRessource = IdentVersNumero(TableDeGenre(ANetXi, AArticle.GenreRessource), AIdentRessource, true, 0,
                                               false, AErreur, ANetXi->GetXi());
  }
  AArticle.NumeroMatiere = IdentVersNumero(Matieres(ANetXi), AIdentMatiere, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationAssouplissementMatiereRessourceInterne

void TNetRelationAssouplissementMatiereRessource::ConvertirDepuisNet(
    const TypeNetRelationAssouplissementMatiereRessource& ANet, TypeRelationAssouplissementMatiereRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationRelationAssouplissementMatiereRessource>(ValeurEnumerationStockee(
          this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCRAMR_Vide) + 1, u"OrigineCreation"));
  NetTableTrv_RelationAssouplissementMatiereRessourceInterne::Lire(this, ANet.Ident, ANet.Diagnostic,
                                                                   ANet.GenreRessource, ANet.IdentRessource,
                                                                   ANet.IdentMatiere, AArticle, AErreur);
}

void TNetRelationAssouplissementMatiereRessource::ConvertirVersNet(
    const TypeRelationAssouplissementMatiereRessource& AArticle, TypeNetRelationAssouplissementMatiereRessource& ANet,
    IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationAssouplissementMatiereRessourceInterne;
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.Diagnostic = static_cast<uint8_t>(AArticle.Diagnostic);
  ANet.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  if (ANet.GenreRessource > kDernierGenre) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(TableDeGenre(this, AArticle.GenreRessource), AArticle.NumeroRessource, true,
                                          0, false, AErreur, GetXi());
  }
  ANet.IdentMatiere = NumeroVersIdent(Matieres(this), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
}

void TNetRelationAssouplissementMatiereRessourceQELAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik& ANet,
    TypeRelationAssouplissementMatiereRessource& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationAssouplissementMatiereRessourceInterne::Lire(this, ANet.Ident, ANet.Diagnostic,
                                                                   ANet.GenreRessource, ANet.IdentRessource,
                                                                   ANet.IdentMatiere, AArticle, AErreur);
  auto* relations = dynamic_cast<TXiRelationAssouplissementMatiereRessource*>(GetXi());
  AArticle.OrigineCreation =
      relations != nullptr && relations->EstRelationVide(AArticle) ? OCRAMR_Vide : OCRAMR_Utilisateur;
}

void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiRelationAssouplissementMatiereRessource* relations = base->XiRelationAssouplissementMatiereRessource();
  if (relations == nullptr) return;
  uint32_t numero = 0;
  try {
    numero = relations->NumeroRelationDOrigine(OCRAMR_Vide);
    if (numero == 0 && !AServeur) {
      TypeRelationAssouplissementMatiereRessource modele{};
      modele.OrigineCreation = OCRAMR_Vide;
      modele.Diagnostic = DiagAucun;
      modele.GenreRessource = TypeGenreRessource::Classe;
      modele.NumeroRessource = base->XiClasse() != nullptr ? base->XiClasse()->GetNumeroClasseVide() : 0;
      modele.NumeroMatiere = base->XiMatiere() != nullptr ? base->XiMatiere()->GetNumeroMatiereVide() : 0;
      IPtr<IServiceRelationAssouplissementMatiereRessource> service;
      ServiceTrv_RelationAssouplissementMatiereRessource::ServiceRelationAssouplissementMatiereRessource(
          base->Services(), service);
      service->CreerSurModele(modele, numero);
    }
  } catch (const Exception&) {
    // Without its service the base has no empty relaxation: it stays 0.
    numero = 0;
  }
  relations->SetNumeroRelationVide(numero);
  ArticleInitialTraite(AServeur, numero);
}

TNetXi* TInstanciateurRelationAssouplissementMatiereRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationAssouplissementMatiereRessource>(),
      {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetRelationAssouplissementMatiereRessourceQELAvantTarvik>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(
      dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiRelationAssouplissementMatiereRessource::StaticClass(),
      u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(
        ANetBase, TXiRelationAssouplissementMatiereRessource::StaticClass(),
        new TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource(ANetBase->GetBaseXi()));
  return netXi;
}
