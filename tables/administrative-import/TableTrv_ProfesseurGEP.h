#pragma once
// The teachers of the administrative import file (GEP), with the file's own
// individual number, discipline, names, sex and function codes, whether the
// import has processed them, and the base establishment they belong to. An
// individual number is unique within a base establishment. A new row belongs
// to the principal base establishment. No restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiDisciplineGEP;
class TXiEtablissementBase;

enum TypeRessourceProfesseur : uint8_t { RP_Epp, RP_Local };
MK_TYPEINFO_ENUMERATION(TypeRessourceProfesseur, u"RP_Epp", u"RP_Local");

struct TypeProfesseurGEP {
  uint32_t Ident;
  // The teacher's individual number in the file.
  Chaine NumeroIndividu;
  uint32_t NumeroDiscipline;  // 0 for none
  Chaine Nom;
  Chaine Prenom;
  Chaine Abreviation;
  // The file's sex code.
  uint32_t Sexe;
  // The import has processed the row.
  Boolean Traite;
  uint32_t NumeroEtablissementBase;
  TypeRessourceProfesseur TypeRessourceProf;
  // The file's function code.
  Chaine Fonction;
};
MK_TYPEINFO_RECORD(TypeProfesseurGEP, MK_CHAMP(TypeProfesseurGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurGEP, NumeroIndividu, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseurGEP, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseurGEP, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseurGEP, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseurGEP, Sexe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseurGEP, NumeroEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurGEP, TypeRessourceProf, &TypeInfo_TypeRessourceProfesseur),
                   MK_CHAMP(TypeProfesseurGEP, Fonction, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeProfesseurGEP);

class TXiProfesseurGEP_Base : public TXiClientServeur<TypeProfesseurGEP> {
  MK_CLASSE(TXiProfesseurGEP_Base);

 public:
  // AEtablissementsBase must not be null: every new row reads the principal
  // base establishment.
  TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase);

  void DeclarerReferences() override;

  // The teacher with exactly this pair, 0 when none.
  uint32_t NumeroProfesseurGEPDeIndividu(uint32_t ANumeroEtablissementBase, const Chaine& ANumeroIndividu);

  TXiDisciplineGEP* FDisciplines;
  TXiEtablissementBase* FEtablissementsBase;
  TIndexComparaison<TypeProfesseurGEP>* FIndexEtablissementNomPrenom;  // non-unique
  TIndexComparaison<TypeProfesseurGEP>* FIndexEtablissementIndividu;   // unique
  TIndexComparaison<TypeProfesseurGEP>* FIndexNumeroDiscipline;        // non-unique
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
  MK_CLASSE(TXiProfesseurGEP);

 public:
  TXiProfesseurGEP(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase);

  // No discipline, the principal base establishment (0 when the base has
  // none), a teacher of the national file.
  void InitialiserArticle(TypeProfesseurGEP& AArticle) override;
  using TXiProfesseurGEP_Base::InitialiserArticle;
};
