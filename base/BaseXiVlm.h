#pragma once
// TBaseXiVlm: the product's base object, the one class every school base of
// this program instantiates (the published base and the auxiliary bases).
// It supplies the pupils and groups queries of the product and adds the
// product's ten display queries after those of the school base.
//
// BaseXiVlm::BaseXiDeNumero and BaseXiVlm::BaseXiCourante reach the base
// object of an open base by number; the program-wide array they read is
// kept up to date by the list of open bases through
// TMajGlobalesTablesXiViramel. Main thread only.
#include <cstdint>
#include <vector>

#include "base/BaseXiTrv.h"

class TRequetesVisuCahierDeTexte;
class TRequetesVisuCalculMoyenne;
class TRequetesVisuClasse;
class TRequetesVisuCompetence;
class TRequetesVisuCours;
class TRequetesVisuDevoir;
class TRequetesVisuEvaluation;
class TRequetesVisuGroupe;
class TRequetesVisuInfosBrevetEleve;
class TRequetesVisuServiceNotation;

class TBaseXiVlm : public TBaseXiTrv {
  MK_CLASSE(TBaseXiVlm);

 public:
  using TBaseXiTrv::TBaseXiTrv;

  TRequetesVisuDevoir* RequetesVisuDevoir() const { return FRequetesVisuDevoir; }
  TRequetesVisuCompetence* RequetesVisuCompetence() const { return FRequetesVisuCompetence; }
  TRequetesVisuEvaluation* RequetesVisuEvaluation() const { return FRequetesVisuEvaluation; }
  TRequetesVisuServiceNotation* RequetesVisuServiceNotation() const { return FRequetesVisuServiceNotation; }
  TRequetesVisuCahierDeTexte* RequetesVisuCahierDeTexte() const { return FRequetesVisuCahierDeTexte; }
  TRequetesVisuClasse* RequetesVisuClasse() const { return FRequetesVisuClasse; }
  TRequetesVisuGroupe* RequetesVisuGroupe() const { return FRequetesVisuGroupe; }
  TRequetesVisuCours* RequetesVisuCours() const { return FRequetesVisuCours; }
  TRequetesVisuCalculMoyenne* RequetesVisuCalculMoyenne() const { return FRequetesVisuCalculMoyenne; }
  TRequetesVisuInfosBrevetEleve* RequetesVisuInfosBrevetEleve() const { return FRequetesVisuInfosBrevetEleve; }

 protected:
  // The school base's display queries, then the product's ten.
  void CreerRequetesVisu() override;
  TRequetesEleve* CreerRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                     TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiClasse* AClasses,
                                     TXiEleve* AEleves, TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes,
                                     TXiEtablissementBase* AEtablissementsBase,
                                     TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                     TParametresAnnee* AParametresAnnee,
                                     TRequetesPartiesDeClasse* ARequetesPartiesDeClasse) override;
  TRequetesGroupe* CreerRequetesGroupe(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses, TXiGroupe* AGroupes,
                                       TXiNiveau* ANiveaux, TXiPartieDeClasse* APartiesDeClasse,
                                       TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                       TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                       TRequetesEleve* ARequetesEleve) override;

 private:
  // Owned by the base's list of queries.
  TRequetesVisuDevoir* FRequetesVisuDevoir = nullptr;
  TRequetesVisuCompetence* FRequetesVisuCompetence = nullptr;
  TRequetesVisuEvaluation* FRequetesVisuEvaluation = nullptr;
  TRequetesVisuServiceNotation* FRequetesVisuServiceNotation = nullptr;
  TRequetesVisuCahierDeTexte* FRequetesVisuCahierDeTexte = nullptr;
  TRequetesVisuClasse* FRequetesVisuClasse = nullptr;
  TRequetesVisuGroupe* FRequetesVisuGroupe = nullptr;
  TRequetesVisuCours* FRequetesVisuCours = nullptr;
  TRequetesVisuCalculMoyenne* FRequetesVisuCalculMoyenne = nullptr;
  TRequetesVisuInfosBrevetEleve* FRequetesVisuInfosBrevetEleve = nullptr;
};

namespace BaseXiVlm {

// The base object of each open base, by base number (nil where none); the
// list of open bases keeps it through TMajGlobalesTablesXiViramel.
std::vector<TBaseXiVlm*>& BasesXiVlm();
// The base object of the school base, number 0 (nil while it is not open).
TBaseXiTrv*& BaseXiTrvPubliee();

// The base object of that number; nil when no base of that number is open.
TBaseXiVlm* BaseXiDeNumero(int32_t ANumeroBase);
// The base object of the current base number.
TBaseXiVlm* BaseXiCourante();

}  // namespace BaseXiVlm
