#pragma once
// The relaxations of a timetable diagnostic for a subject and a resource
// (teacher, group, class, class part or room, by kind). The creations rely
// on the table's checks of the references and of the unique key; the
// deletion refuses the base's built-in empty relaxation before anything,
// and the array deletion, which the subjects' and classes' cascades call,
// reports its failures but counts no success. Plain registration, mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"

class TXiRelationAssouplissementMatiereRessource;

class TServiceRelationAssouplissementMatiereRessource final
    : public TServiceLocal,
      public IServiceRelationAssouplissementMatiereRessource {
  MK_CLASSE(TServiceRelationAssouplissementMatiereRessource);

 public:
  TServiceRelationAssouplissementMatiereRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                  TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelationAssouplissementMatiereRessource,
                      uint32_t& ANumeroCree) override;
  // The table's defaults (a user's relaxation) with the diagnostic, the
  // resource of its kind and the subject.
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  // EExceptionArticleInexistant for a missing row (0 included), EResultat
  // with the default-article refusal for the empty relaxation; then the row
  // deleted.
  void Supprimer(uint32_t ANumeroRelationAssouplissementMatiereRessource) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsAssoupMatRessources,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationAssouplissementMatiereRessource& Xi() const;
};
