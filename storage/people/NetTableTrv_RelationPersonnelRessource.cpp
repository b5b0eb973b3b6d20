#include "storage/people/NetTableTrv_RelationPersonnelRessource.h"

#include <memory>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/TypeListe.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"

MK_COPIES_STOCKEES(TypeNetRelationPersonnelRessource, TypeRelationPersonnelRessource);

MK_DEFINIR_CLASSE(TNetRelationPersonnelRessource, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurAjoutRelations, TObjetInterfacable, nullptr)

namespace {

// The resource kinds that have a table: Professeur to Salle.
constexpr uint8_t cNetRelationPersonnelRessourceDernierGenre = static_cast<uint8_t>(TypeGenreRessource::Salle);

}  // namespace

void TNetRelationPersonnelRessource::ConvertirDepuisNet(const TypeNetRelationPersonnelRessource& ANet,
                                                        TypeRelationPersonnelRessource& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPersonnel =
      IdentVersNumero(base->XiPersonnel(), ANet.IdentPersonnel, true, 0, false, AErreur, GetXi());
  const uint8_t genre = ANet.GenreRessource;
  if (genre > cNetRelationPersonnelRessourceDernierGenre) {
    // No table holds such a resource: an unknown kind reads as the first
    // one, without resource.
    AArticle.GenreRessource = TypeGenreRessource::Professeur;
    AArticle.NumeroRessource = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
    return;
  }
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(genre);
  AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                             ANet.IdentRessource, true, 0, false, AErreur, GetXi());
}

void TNetRelationPersonnelRessource::ConvertirVersNet(const TypeRelationPersonnelRessource& AArticle,
                                                      TypeNetRelationPersonnelRessource& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPersonnel =
      NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnel, true, 0, false, AErreur, GetXi());
  const uint8_t genre = static_cast<uint8_t>(AArticle.GenreRessource);
  ANet.GenreRessource = genre;
  if (genre > cNetRelationPersonnelRessourceDernierGenre) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
    return;
  }
  ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                        AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
}

// ------------------------------------------------------ post-read converter

TConvertisseurAjoutRelations::TConvertisseurAjoutRelations(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

void TConvertisseurAjoutRelations::TraiterPostLecture() { ExecuterPostLecture(); }

void TConvertisseurAjoutRelations::ExecuterPostLecture() {
  if (FBaseXi == nullptr) return;
  TXiPersonnel* personnels = FBaseXi->XiPersonnel();
  TXiClasse* classes = FBaseXi->XiClasse();
  if (personnels == nullptr || classes == nullptr) return;
  for (uint32_t personnel = 1; personnel <= personnels->PlusGrandNumero(); ++personnel) {
    if (!personnels->ArticleExiste(personnel)) continue;
    IPtr<IServiceRelationPersonnelRessource> service;
    ServiceTrv_RelationPersonnelRessource::ServiceRelationPersonnelRessource(FBaseXi->Services(), service);
    TypeListeCardinal numeros;
    for (uint32_t classe = 1; classe <= classes->PlusGrandNumero(); ++classe) {
      if (!classes->ArticleExiste(classe) || classe == classes->GetNumeroClasseVide()) continue;
      numeros.Ajouter(classe);
    }
    service->AffecterLesResourcesAuPersonnel(numeros.VersTableau(), TypeGenreRessource::Classe, personnel,
                                             OOT_ContinuerSiErreur);
  }
}

bool TConvertisseurAjoutRelations::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurAjoutRelations, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// --------------------------------------------------------------- instanciator

TNetXi* TInstanciateurRelationPersonnelRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXi* netXi = EnregistrerFichierPrincipal(
      TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetRelationPersonnelRessource>(),
      TXiRelationPersonnelRessource::StaticClass(), u"RELATIONPERSONNELRESSOURCE", TypeNumerosVersion{20, 0, 0, 0});
  // Whatever the product: the links did not exist before 21.
  if (ANetBase != nullptr && VersionInferieure(ANetBase, {21, 0, 0, 0})) {
    TDictionnaireConvertisseurs* dictionnaire = ANetBase->GetDictionnaireConvertisseurs();
    if (dictionnaire != nullptr &&
        dictionnaire->Get(NetTableTrv_RelationPersonnelRessource::cConvertisseurAjoutRelations) == nullptr) {
      dictionnaire->AjouterTranslateur(NetTableTrv_RelationPersonnelRessource::cConvertisseurAjoutRelations,
                                       new TConvertisseurAjoutRelations(BaseXiTrv(ANetBase)));
    }
  }
  return netXi;
}
