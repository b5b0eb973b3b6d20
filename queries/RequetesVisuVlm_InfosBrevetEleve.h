#pragma once
// TRequetesVisuInfosBrevetEleve: the texts of a pupil's exam certificate
// record at the level "P3": the head teacher's opinion and the state of the
// A2 evaluation in a regional language. The tables and queries are the base
// object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiInfosBrevetEleve;
class TXiAvisChefDEtablissement;
class TRequetesVisuServiceNotation;

class TRequetesVisuInfosBrevetEleve : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuInfosBrevetEleve);

 public:
  TRequetesVisuInfosBrevetEleve(TXiInfosBrevetEleve* AInfosBrevetEleve,
                                TXiAvisChefDEtablissement* AAvisChefDEtablissement,
                                TRequetesVisuServiceNotation* ARequetesVisuServiceNotation);

  // The Libelle of the opinion of the pupil's record at "P3"; when there is
  // none, "Avis non rempli" with AParDefaut, else empty.
  Chaine AvisChefDEtablissement(uint32_t ANumeroEleve, bool AParDefaut) const;
  // 1 "Validé", 2 "Non validé", 3 "Absent"; any other state "Non rempli"
  // with ANonRempli, else empty.
  Chaine TexteEtatValidation(uint32_t AEtat, bool ANonRempli) const;
  // TexteEtatValidation of the A2 evaluation of the pupil's record at "P3"
  // (state 0 without record).
  Chaine EtatEvaluationA2(uint32_t ANumeroEleve, bool ANonRempli) const;

 private:
  TXiInfosBrevetEleve* FInfosBrevetEleve;
  TXiAvisChefDEtablissement* FAvisChefDEtablissement;
  TRequetesVisuServiceNotation* FRequetesVisuServiceNotation;
};
