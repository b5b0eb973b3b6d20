#pragma once
// TRequetesVisuProfesseur: the display texts of teachers: names in the adult
// forms, civility, discipline, lists of names, address and e-mail. A missing
// teacher gives empty texts. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/TableauDynamique.h"
#include "queries/RequetesVisu_Individu.h"

class TXiProfesseur;
class TXiDiscipline;
class TXiGrade;
class TXiMatiere;
class TXiModaliteService;
class TXiModaliteAffectation;
class TRequetesEquipePedagogique;
class TRequetesVisuCoordonnees;
class TRequetesVisuCivilite;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuVille;
struct TypeProfesseur;

class TRequetesVisuProfesseur : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuProfesseur);

 public:
  TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiDiscipline* ADisciplines, TXiGrade* AGrades,
                          TXiMatiere* AMatieres, TXiModaliteService* AModalitesService,
                          TXiModaliteAffectation* AModalitesAffectation,
                          TRequetesEquipePedagogique* ARequetesEquipePedagogique,
                          TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                          TRequetesVisuCivilite* ARequetesVisuCivilite,
                          TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique,
                          TRequetesVisuVille* ARequetesVisuVille);

  Chaine NomSelonMode(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode);
  Chaine NomProfesseurDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  // NomProfesseurDeNumero in MNP_Nom.
  Chaine NomProfesseur(uint32_t ANumero);
  Chaine CiviliteProfesseur(uint32_t ANumero);
  // The discipline's Nom, three spaces and its Libelle; empty without one.
  Chaine DisciplineProfesseur(uint32_t ANumero);
  // The names of ANumeros[0..ADernier] in AMode joined by ASeparateur; with
  // ATrier, the numbers are first kept and ordered as the teachers' name
  // index orders them; with AAvecDiscipline each name is followed by " ("
  // discipline ")". The whole is trimmed.
  void ListeNomsProfesseurs(TOpenArray<uint32_t> ANumeros, int32_t ADernier, TypeModeNomEtPrenom AMode,
                            const Chaine& ASeparateur, bool ATrier, bool AAvecDiscipline, Chaine& ATexte);
  Chaine EmailProfesseur(uint32_t ANumero);

  // IRequetesVisuIndividuMessage
  Chaine GetCivilite(uint32_t ANumero) override;
  Chaine GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
  Chaine GetAdresse1(uint32_t ANumero) override;
  Chaine GetAdresse2(uint32_t ANumero) override;
  Chaine GetAdresse3(uint32_t ANumero) override;
  Chaine GetAdresse4(uint32_t ANumero) override;
  Chaine GetCodePostal(uint32_t ANumero) override;
  Chaine GetVille(uint32_t ANumero) override;
  Chaine GetCodeDepartement(uint32_t ANumero) override;
  Chaine GetPays(uint32_t ANumero) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProfesseur* FProfesseurs;
  TXiDiscipline* FDisciplines;
  TXiGrade* FGrades;
  TXiMatiere* FMatieres;
  TXiModaliteService* FModalitesService;
  TXiModaliteAffectation* FModalitesAffectation;
  TRequetesEquipePedagogique* FRequetesEquipePedagogique;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique;
  TRequetesVisuVille* FRequetesVisuVille;
};
