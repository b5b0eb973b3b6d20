#pragma once
// The medical files of pupils: the family doctor, whether hospitalisation is
// allowed, and comments. Only the ident index. The table restricts no change
// and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeDossierMedical {
  uint32_t Ident;
  Chaine NomMedecin;
  Chaine TelephoneMedecin;
  // Hospitalisation allowed; the stored field name keeps its spelling.
  Boolean HospitatlisationAutorise;
  Chaine Commentaire;
  Chaine CommentaireParent;
};
MK_TYPEINFO_RECORD(TypeDossierMedical, MK_CHAMP(TypeDossierMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossierMedical, NomMedecin, &TypeInfo_String),
                   MK_CHAMP(TypeDossierMedical, TelephoneMedecin, &TypeInfo_String),
                   MK_CHAMP(TypeDossierMedical, HospitatlisationAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDossierMedical, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeDossierMedical, CommentaireParent, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeDossierMedical);

class TXiDossierMedical_Base : public TXiClientServeur<TypeDossierMedical> {
  MK_CLASSE(TXiDossierMedical_Base);

 public:
  TXiDossierMedical_Base();
};

class TXiDossierMedical : public TXiDossierMedical_Base {
  MK_CLASSE(TXiDossierMedical);

 public:
  TXiDossierMedical();

  // Every field empty, False or 0.
  void InitialiserArticle(TypeDossierMedical& AArticle) override;
  using TXiDossierMedical_Base::InitialiserArticle;
};
