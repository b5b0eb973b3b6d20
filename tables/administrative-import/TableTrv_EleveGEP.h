#pragma once
// The mirror of the pupils of the administrative import, before they are
// matched with the base's own pupils (a pupil points to its row through
// NumeroEleveGEP): names, national and local numbers, birth, current and
// previous year, division, contact details held apart. Names and birth date
// are unique together; the national identifier is not unique here. A new
// row gets the reserved empty exit regime and the main base establishment.
// The table restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/people/TableTrv_Eleve.h"

class TXiCoordonneesMemoire;
class TXiDivisionGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiMEFGEP;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

struct TypeInfoAnneeEnCoursGEP {
  uint32_t NumeroMEFGEP;  // TXiMEFGEP
  Boolean Redoublant;
  uint32_t NumeroRegimeEleve;   // TXiRegimeEleve
  uint32_t NumeroRegimeSortie;  // TXiRegimeSortie, never 0
  uint32_t NumeroStatutEleve;   // TXiStatutEleve
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
};
MK_TYPEINFO_RECORD(TypeInfoAnneeEnCoursGEP, MK_CHAMP(TypeInfoAnneeEnCoursGEP, NumeroMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoAnneeEnCoursGEP, Redoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfoAnneeEnCoursGEP, NumeroRegimeEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoAnneeEnCoursGEP, NumeroRegimeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoAnneeEnCoursGEP, NumeroStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoAnneeEnCoursGEP, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInfoAnneeEnCoursGEP, DateFinScolarite, &TypeInfo_TDateTime));

struct TypeInfoAnneePrecedenteGEP {
  uint32_t NumeroMEFGEP;  // TXiMEFGEP
  Chaine NomClasse;
  uint32_t NumeroEtablissement;  // TXiEtablissement
};
MK_TYPEINFO_RECORD(TypeInfoAnneePrecedenteGEP,
                   MK_CHAMP(TypeInfoAnneePrecedenteGEP, NumeroMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoAnneePrecedenteGEP, NomClasse, &TypeInfo_String),
                   MK_CHAMP(TypeInfoAnneePrecedenteGEP, NumeroEtablissement, &TypeInfo_Cardinal));

struct TypeEleveGEP {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  Chaine Prenom2;
  Chaine Prenom3;
  Chaine NumeroDansEtablissement;
  Chaine NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
  uint32_t NumeroDivision;            // TXiDivisionGEP
  uint32_t NumeroCoordonneesMemoire;  // TXiCoordonneesMemoire
  uint32_t NumeroProvenance;          // TXiProvenance
  uint32_t NumeroMotifDeSortie;       // TXiMotifDeSortie
  TDateTime DateSortieEtablissement;
  Boolean ATraiter;
  Boolean AdhesionTransport;
  uint32_t IdPrv;
  uint32_t IdentSconet;
  uint32_t NumeroEtablissementBase;  // TXiEtablissementBase, never 0
  TDateTime DateModifSconet;
};
MK_TYPEINFO_RECORD(TypeEleveGEP, MK_CHAMP(TypeEleveGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, Nom, &TypeInfo_String), MK_CHAMP(TypeEleveGEP, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeEleveGEP, Prenom2, &TypeInfo_String),
                   MK_CHAMP(TypeEleveGEP, Prenom3, &TypeInfo_String),
                   MK_CHAMP(TypeEleveGEP, NumeroDansEtablissement, &TypeInfo_String),
                   MK_CHAMP(TypeEleveGEP, NumeroNational, &TypeInfo_String),
                   MK_CHAMP(TypeEleveGEP, InfoNaissance, &TypeInfo_TypeInfoNaissance),
                   MK_CHAMP(TypeEleveGEP, InfoAnneeEnCours, &TypeInfo_TypeInfoAnneeEnCoursGEP),
                   MK_CHAMP(TypeEleveGEP, InfoAnneePrecedente, &TypeInfo_TypeInfoAnneePrecedenteGEP),
                   MK_CHAMP(TypeEleveGEP, NumeroDivision, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, NumeroCoordonneesMemoire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, NumeroProvenance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, NumeroMotifDeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, DateSortieEtablissement, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleveGEP, ATraiter, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleveGEP, AdhesionTransport, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleveGEP, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, IdentSconet, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, NumeroEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveGEP, DateModifSconet, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeEleveGEP);

class TXiEleveGEP_Base : public TXiClientServeur<TypeEleveGEP> {
  MK_CLASSE(TXiEleveGEP_Base);

 public:
  TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisionsGEP,
                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                   TXiMEFGEP* AMEFGEP, TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays,
                   TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie,
                   TXiStatutEleve* AStatutsEleve, TXiVille* AVilles);

  void DeclarerReferences() override;

  // The imported pupil with exactly these values, 0 when none.
  uint32_t GetNumeroEleveGEP(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance);
  // The imported pupils whose field is the number, in number order.
  TypeListeCardinal GetElevesGEPDeCoordonneesMemoire(uint32_t ANumeroCoordonnees);
  TypeListeCardinal GetElevesGEPDeDivision(uint32_t ANumeroDivision);
  TypeListeCardinal GetElevesGEPDeMEFGEP(uint32_t ANumeroMEFGEP);
  TypeListeCardinal GetElevesGEPDeMEFGEPPrecedent(uint32_t ANumeroMEFGEP);
  TypeListeCardinal GetElevesGEPDeMotifDeSortie(uint32_t ANumeroMotif);
  TypeListeCardinal GetElevesGEPDePaysNaissance(uint32_t ANumeroPays);
  TypeListeCardinal GetElevesGEPDePaysNationalite(uint32_t ANumeroPays);
  TypeListeCardinal GetElevesGEPDeProvenance(uint32_t ANumeroProvenance);
  TypeListeCardinal GetElevesGEPDeRegimeEleve(uint32_t ANumeroRegime);
  TypeListeCardinal GetElevesGEPDeRegimeSortie(uint32_t ANumeroRegimeSortie);
  TypeListeCardinal GetElevesGEPDeStatutEleve(uint32_t ANumeroStatut);
  TypeListeCardinal GetElevesGEPDeVilleNaissance(uint32_t ANumeroVille);

  TXiCoordonneesMemoire* FCoordonneesMemoire;
  TXiDivisionGEP* FDivisionsGEP;
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiMEFGEP* FMEFGEP;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiPays* FPays;
  TXiProvenance* FProvenances;
  TXiRegimeEleve* FRegimesEleve;
  TXiRegimeSortie* FRegimesSortie;
  TXiStatutEleve* FStatutsEleve;
  TXiVille* FVilles;
  TIndexComparaison<TypeEleveGEP>* FIndexNomPrenomNaissance;       // 1, unique
  TIndexComparaison<TypeEleveGEP>* FIndexNumeroDansEtablissement;  // 2
  TIndexComparaison<TypeEleveGEP>* FIndexNumeroNational;           // 3
  TIndexComparaison<TypeEleveGEP>* FIndexEtablissementBase;        // 4
  TIndexComparaison<TypeEleveGEP>* FIndexIdentSconet;              // 5
  TIndexComparaison<TypeEleveGEP>* FIndexCoordonneesMemoire;       // 6
  TIndexComparaison<TypeEleveGEP>* FIndexDivision;                 // 7
  TIndexComparaison<TypeEleveGEP>* FIndexEtablissementPrecedent;   // 8
  TIndexComparaison<TypeEleveGEP>* FIndexMEFGEP;                   // 9
  TIndexComparaison<TypeEleveGEP>* FIndexMEFGEPPrecedent;          // 10
  TIndexComparaison<TypeEleveGEP>* FIndexMotifDeSortie;            // 11
  TIndexComparaison<TypeEleveGEP>* FIndexPaysNaissance;            // 12
  TIndexComparaison<TypeEleveGEP>* FIndexPaysNationalite;          // 13
  TIndexComparaison<TypeEleveGEP>* FIndexProvenance;               // 14
  TIndexComparaison<TypeEleveGEP>* FIndexRegimeEleve;              // 15
  TIndexComparaison<TypeEleveGEP>* FIndexRegimeSortie;             // 16
  TIndexComparaison<TypeEleveGEP>* FIndexStatutEleve;              // 17
  TIndexComparaison<TypeEleveGEP>* FIndexVilleNaissance;           // 18
};

class TXiEleveGEP : public TXiEleveGEP_Base {
  MK_CLASSE(TXiEleveGEP);

 public:
  TXiEleveGEP(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisionsGEP,
              TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase, TXiMEFGEP* AMEFGEP,
              TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
              TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
              TXiVille* AVilles);

  // The reserved empty exit regime and the main base establishment at this
  // moment (0 while they do not exist); the rest empty, False or 0.
  void InitialiserArticle(TypeEleveGEP& AArticle) override;
  using TXiEleveGEP_Base::InitialiserArticle;
};
