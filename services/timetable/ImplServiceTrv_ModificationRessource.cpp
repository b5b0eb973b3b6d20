#include "services/timetable/ImplServiceTrv_ModificationRessource.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServiceModificationRessource, IServiceModificationRessource,
                         DescriptionServiceModificationRessource, cMasqueClientsTrvEtVlm)

namespace {

// The weeks 1 to 52 of ADomaine take AInstant; the others keep their date.
void Dater(TypeDatesParSemaine& ADates, const TypeDomaine& ADomaine, TDateTime AInstant) {
  for (uint32_t semaine = 1; semaine <= cNbSemainesDatesParSemaine; ++semaine)
    if (ADomaine.Contient(semaine)) ADates[semaine - 1] = AInstant;
}

}  // namespace

TXiModificationRessource& TServiceModificationRessource::Xi() const { return *BaseTrv().XiModificationRessource(); }

void TServiceModificationRessource::CreerSurModele(TypeModificationRessource& AModificationRessource,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AModificationRessource);
}

uint32_t TServiceModificationRessource::CreerALInstant(TypeGenreRessourceEx AGenreRessourceEx,
                                                       uint32_t ANumeroRessource,
                                                       TypeGenreModificationRessource AGenreModification,
                                                       const TypeDomaine& ADomaine, TDateTime AInstant) {
  return CreationInitialisee(Xi(), [&](TypeModificationRessource& AModification) {
    AModification.GenreRessourceEx = AGenreRessourceEx;
    AModification.NumeroRessource = ANumeroRessource;
    AModification.GenreModification = AGenreModification;
    AModification.DatesModification.fill(0);
    Dater(AModification.DatesModification, ADomaine, AInstant);
  });
}

void TServiceModificationRessource::Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                          TypeGenreModificationRessource AGenreModification,
                                          const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCree) {
  ANumeroCree = CreerALInstant(AGenreRessourceEx, ANumeroRessource, AGenreModification, ADomaineTraitement, Now());
}

void TServiceModificationRessource::ModifierALInstant(uint32_t ANumeroModificationRessource,
                                                      const TypeDomaine& ADomaine, TDateTime AInstant) {
  ModificationSansControle(Xi(), ANumeroModificationRessource, [&](TypeModificationRessource& AModification) {
    Dater(AModification.DatesModification, ADomaine, AInstant);
  });
}

void TServiceModificationRessource::ModifierDatesModification(uint32_t ANumeroModificationRessource,
                                                              const TypeDomaine& ADomaineTraitement) {
  ModifierALInstant(ANumeroModificationRessource, ADomaineTraitement, Now());
}

IPtr<IResultat> TServiceModificationRessource::ModifierDatesModificationTableau(
    TOpenArray<uint32_t> ATableauModificationsRessource, const TypeDomaine& ADomaineTraitement,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauModificationsRessource,
                          AOption, [&](uint32_t ANumero) { ModifierDatesModification(ANumero, ADomaineTraitement); });
}

void TServiceModificationRessource::MarquerALInstant(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                                     TypeGenresModificationRessource AGenresModification,
                                                     const TypeDomaine& ADomaine, TDateTime AInstant) {
  for (const TypeGenreModificationRessource genre : {gmrQel, gmrQelActualise}) {
    if (!AGenresModification.Contient(genre)) continue;
    const uint32_t numero = Xi().NumeroModificationRessource(AGenreRessourceEx, ANumeroRessource, genre);
    if (numero != 0)
      ModifierALInstant(numero, ADomaine, AInstant);
    else
      CreerALInstant(AGenreRessourceEx, ANumeroRessource, genre, ADomaine, AInstant);
  }
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourceDuGenre(
    TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
    TypeGenresModificationRessource AGenresModification, const TypeDomaine& ADomaine) {
  MarquerALInstant(AGenreRessourceEx, ANumeroRessource, AGenresModification, ADomaine, Now());
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourcesDeCours(
    uint32_t ANumeroCours, TypeGenresModificationRessource AGenresModification, const TypeDomaine& ADomaine) {
  const TDateTime instant = Now();
  TXiRelationCoursRessource& relations = *BaseTrv().XiRelationCoursRessource();
  const TypeListeCardinal numeros = relations.NumerosRelationsDeCoursDansDomaine(ANumeroCours, ADomaine);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationCoursRessource relation;
    relations.LireArticle(numeros.Element(i), relation);
    MarquerALInstant(TXiModificationRessource::GenreRessourceVersEx(relation.GenreRessource), relation.NumeroRessource,
                     AGenresModification, relation.DomaineRelation * ADomaine, instant);
  }
}

void TServiceModificationRessource::Supprimer(uint32_t ANumeroModificationRessource) {
  Suppression(Xi(), ANumeroModificationRessource, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ModificationRessource_Operations.inc"
