#pragma once
// Test stand-ins for the pupils, their import mirrors and the exit regimes,
// statuses, MEF and modalities: a base object that creates, as the school
// base does, the contact and forecast settings, then every table these
// tables refer to and the tables themselves, in dependency order, and
// declares their references; helpers that create rows through the
// client/server creation, with the reserved rows (empty exit regime,
// built-in contract, principal base establishment) made as the storage
// layer's managers make them.
#include <memory>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "platform/DateHeure.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"

class TParametresContact;
class TParametresPrevisionnel;
class TXiDepartement;
class TXiEntete;
class TXiContrat;
class TXiGenreEtablissement;
class TXiZone;
class TXiDisciplineGEP;
class TXiProfesseurGEP;
class TXiMEFStat4GEP;
class TXiNiveau;

class TBaseXiElevesEssai : public TBaseXi {
  MK_CLASSE(TBaseXiElevesEssai);

 public:
  explicit TBaseXiElevesEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TParametresContact* Contact = nullptr;
  TParametresPrevisionnel* Previsionnel = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiCoordonneesMemoire* CoordonneesMemoire = nullptr;
  TXiEntete* Entetes = nullptr;
  TXiContrat* Contrats = nullptr;
  TXiGenreEtablissement* Genres = nullptr;
  TXiZone* Zones = nullptr;
  TXiEtablissement* Etablissements = nullptr;
  TXiEtablissementBase* EtablissementsBase = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiProfesseurGEP* ProfesseursGEP = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiMEFStat4GEP* MEFStat4GEP = nullptr;
  TXiMEFGEP* MEFGEP = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiCompagnieAssurance* CompagniesAssurance = nullptr;
  TXiDossierMedical* DossiersMedicaux = nullptr;
  TXiExamenScolaire* ExamensScolaires = nullptr;
  TXiLiveEdu* LiveEdu = nullptr;
  TXiMotifDeSortie* MotifsDeSortie = nullptr;
  TXiProvenance* Provenances = nullptr;
  TXiRegimeEleve* RegimesEleve = nullptr;
  TXiRegimeSortie* RegimesSortie = nullptr;
  TXiStatutEleve* StatutsEleve = nullptr;
  TXiModaliteGEP* ModalitesGEP = nullptr;
  TXiMEF* MEF = nullptr;
  TXiEleveGEP* ElevesGEP = nullptr;
  TXiGroupeGEP* GroupesGEP = nullptr;
  TXiEleve* Eleves = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

struct TBaseElevesEssai {
  // The settings' defaults in place; no row.
  TBaseElevesEssai();

  // What the managers make after a read: the reserved empty exit regime,
  // the built-in contract and a principal base establishment (with its
  // establishment and main header).
  void CreerArticlesReserves();
  uint32_t CreerRegimeSortieVide();

  uint32_t CreerRegimeSortie(const char16_t* ACode);
  uint32_t CreerStatutEleve(const char16_t* ALibelleLong, const char16_t* ACodeSconet = u"");
  uint32_t CreerNiveau(const char16_t* ALibelle);
  uint32_t CreerMEFGEP(const char16_t* ACode, const char16_t* ACode2);
  uint32_t CreerMEF(const char16_t* ACode, const char16_t* ACode2, uint32_t ANumeroNiveau = 0,
                    uint32_t ANumeroMEFGEP = 0);
  uint32_t CreerEtablissement(const char16_t* ANom);
  uint32_t CreerEtablissementBaseSecondaire();
  uint32_t CreerContrat(const char16_t* ACode);
  uint32_t CreerDivisionGEP(const char16_t* ANom);
  uint32_t CreerRegimeEleve(const char16_t* ALibelleLong);
  uint32_t CreerVille(const char16_t* ALibelle);
  uint32_t CreerPays(const char16_t* ACode, const char16_t* ANom);
  uint32_t CreerCoordonnees(uint32_t ANumeroVille, const char16_t* AEmail = u"", bool AEmailAutorise = false);
  // A pupil's own login (GConnex_Eleves), of that kind.
  uint32_t CreerAuthentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre = GAut_Tarvik);

  // A pupil with the table's defaults and these fields, with a fresh own
  // login and digital-workspace login; its number.
  uint32_t CreerEleve(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateNaissance);
  // The same record, without creating it.
  TypeEleve NouvelEleve(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateNaissance);
  // Changes the pupil through the client/server modification.
  void ModifierEleve(uint32_t ANumero, void (*AChangement)(TypeEleve&));
  uint32_t CreerEleveGEP(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateNaissance,
                         const char16_t* ANumeroNational = u"");
  uint32_t CreerGroupeGEP(const char16_t* ANom, uint32_t ANumeroEtablissementBase = 0);

  std::unique_ptr<TBaseXiElevesEssai> Base;
  TBaseXiElevesEssai* X;  // the base's tables
  int32_t FNbAuthentifiants = 0;
};

std::string Utf8Eleves(const Chaine& ATexte);
std::vector<uint32_t> VecteurEleves(const TypeListeCardinal& AListe);
