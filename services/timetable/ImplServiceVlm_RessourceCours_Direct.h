#pragma once
// TServiceRessourceCoursDirect: the product's course-resource links
// (IServiceRessourceCoursDirect, mask 8) over the low-level course
// operations it derives: a link created, rewritten whole or deleted as
// those operations do it, with their checks, stamps and dependent rows. The
// changes of resources, precisions, substitutions, domains and teachers'
// subjects that other products make through this interface are refused
// here. Main thread only.
#include <cstdint>

#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"

class TServiceRessourceCoursDirect final : public TServiceAccesCoursDirect, public IServiceRessourceCoursDirect {
  MK_CLASSE(TServiceRessourceCoursDirect);

 public:
  TServiceRessourceCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The link of the record, made by the low-level creation; its number.
  void CreerSurModele(TypeRelationCoursRessource& AContenuRelation, uint32_t& ANumeroCree) override;
  // The link rewritten from the record by the low-level modification.
  void ModifierSurModele(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) override;
  // Each link deleted by the low-level deletion, first to last; the partial
  // result is of the modification kind and counts no success, so it shows
  // only the links that failed.
  IPtr<IResultat> SupprimerRelations(TOpenArray<uint32_t> AListeRelations, TypeOptionOperationTableau AOption) override;

  // Each raises EOperationNonApplicable "méthode de service non
  // implémentée sur Viramel", whatever its arguments.
  void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource, TypePrecisionsRelation APrecisions,
                                   uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                   const Chaine& ANomGroupe) override;
  TypeRefusMultiple ModifierRessources(TOpenArray<uint32_t> AListeCours, TypeGenreRessource AGenreRessources,
                                       const TCardinalDynArray& ARessourcesRemplacees,
                                       const TCardinalDynArray& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  void AppliquerSubstitutionRessources(TObject* ASubst) override;
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                             TypeGenreRessource AGenreRessourcesRemplacantes,
                                             TOpenArray<uint32_t> ANumerosRessourcesRemplacantes,
                                             TypeOptionsModifRessource AOptions) override;
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
