#include "services/structure/ImplServiceTrv_RelationFamille.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/structure/TableTrv_SousFamille.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationFamille, IServiceRelationFamille, DescriptionServiceRelationFamille,
                         cMasqueClientsTrvEtVlm)

TXiRelationFamille& TServiceRelationFamille::Xi() const { return *BaseTrv().XiRelationFamille(); }

void TServiceRelationFamille::Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement,
                                    uint32_t ANumeroElement, uint32_t& ANumeroCree) {
  TypeRelationFamille relation;
  Xi().InitialiserArticle(relation);
  relation.NumeroSousFamille = ANumeroSousFamille;
  relation.NumeroElement = ANumeroElement;
  relation.GenreFamilleElement = AGenreFamilleElement;
  relation.NumeroFamille = BaseTrv().XiSousFamille()->NumeroFamilleDeSousFamille(ANumeroSousFamille);
  // An absent sub-family gives family 0, which the read refuses as well.
  TypeFamille famille;
  BaseTrv().XiFamille()->LireArticle(relation.NumeroFamille, famille);
  if (!famille.GenresFamille.Contient(AGenreFamilleElement)) LeverResultatModificationImpossible(&Xi());
  ANumeroCree = Creation(Xi(), relation);
}

void TServiceRelationFamille::ModifierSurModele(uint32_t ANumeroRelationFamille,
                                                TypeRelationFamille& ARelationFamille) {
  RemplacementSurModele(Xi(), ANumeroRelationFamille, ARelationFamille);
}

void TServiceRelationFamille::Supprimer(uint32_t ANumeroRelationFamille) {
  Suppression(Xi(), ANumeroRelationFamille, Controle::Existence);
}

IPtr<IResultat> TServiceRelationFamille::MettreAJourSousFamillesElements(
    TypeGenreFamille AGenreElements, TOpenArray<uint32_t> ANumerosElements,
    TOpenArray<uint32_t> ANouveauxNumerosSousFamilles, TOpenArray<uint32_t> ANumerosSousFamillesALaisser,
    TypeOptionOperationTableau AOption) {
  const auto aLaisser = [&](uint32_t ASousFamille) {
    return std::find(ANumerosSousFamillesALaisser.begin(), ANumerosSousFamillesALaisser.end(), ASousFamille) !=
           ANumerosSousFamillesALaisser.end();
  };
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiSousFamille(),
                          ANumerosElements, AOption, [&](uint32_t AElement) {
                            // The element's links are taken once: the deletions below change the index.
                            TCardinalDynArray liens;
                            Xi().NumerosRelationsDElement(AElement, AGenreElements, liens);
                            for (const uint32_t lien : liens) {
                              TypeRelationFamille relation;
                              Xi().LireArticle(lien, relation);
                              if (!aLaisser(relation.NumeroSousFamille)) Supprimer(lien);
                            }
                            for (const uint32_t sousFamille : ANouveauxNumerosSousFamilles) {
                              uint32_t cree = 0;
                              Creer(sousFamille, AGenreElements, AElement, cree);
                            }
                          });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationFamille_Operations.inc"
