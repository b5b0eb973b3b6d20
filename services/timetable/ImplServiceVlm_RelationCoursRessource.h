#pragma once
// TServiceRelationCoursRessource: the product's links of a course to a
// teacher, a group, a class or a room (IServiceRelationCoursRessource, mask
// 8), made from the course, the resource and its genre, a room also from
// its name (created through the room service when no room bears it). The
// links are written straight through their table, which checks the
// references; a class part is not a genre these methods take. No method
// opens a transaction of its own. Main thread only.
#include <cstdint>

#include "services/framework/ServiceVlm.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"

class TXiRelationCoursRessource;

class TServiceRelationCoursRessource final : public TServiceVlm, public IServiceRelationCoursRessource {
  MK_CLASSE(TServiceRelationCoursRessource);

 public:
  TServiceRelationCoursRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // A link of the course (EExceptionArticleInexistant when it has no row)
  // to the resource of that genre (the same when the resource has no row in
  // the genre's table), from the link table's defaults. Any genre but a
  // teacher, a group, a class or a room: Exception "Création relation CS
  // genre non supporté", nothing written.
  void Creer(uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t& ANumeroCree) override;
  // The link's resource and genre changed, the resource checked as Creer
  // does it (the refusal of a genre reads "Modification relation CS genre
  // non supporté"); EExceptionArticleInexistant when the link has no row.
  void ModifierRessource(uint32_t ANumeroRelationCoursRessource, uint32_t ANumeroRessource,
                         TypeGenreRessource AGenreRessource) override;
  // The course checked, then Creer for each resource of the array, first to
  // last, each success counted (a creation's partial result over the
  // genre's table).
  IPtr<IResultat> CreerDepuisTableauRessources(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                               TOpenArray<uint32_t> ATableauRessources,
                                               TypeOptionOperationTableau AOption) override;
  // The course checked, then linked to the room of that name, which the
  // room service creates first when no room bears it.
  void CreerPourLibelleSalle(uint32_t ANumeroCours, const Chaine& ALibelleSalle) override;
  // The link checked (0 refused), then deleted by its table, which refuses
  // while another row refers to it.
  void Supprimer(uint32_t ANumeroRelationCoursRessource) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationCoursRessource& Xi() const;
  // The resource checked in the table of its genre (0 refused); Exception
  // ARefus for a genre these methods do not take.
  void VerifierRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre, const Chaine& ARefus) const;
};
