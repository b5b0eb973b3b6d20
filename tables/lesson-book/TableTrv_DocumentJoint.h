#pragma once
// The documents that teachers attach to course contents and homework: a web
// address or a file kept by the server. A teacher never has two documents of
// the same shown name. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_NatureLienExterne.h"

class TXiFichierExterne;
class TXiProfesseur;

struct TypeDocumentJoint {
  uint32_t Ident;
  TypeLienExterne LienExterne;
  uint32_t NumeroProfesseur;  // TXiProfesseur, the owner
};
MK_TYPEINFO_RECORD(TypeDocumentJoint, MK_CHAMP(TypeDocumentJoint, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDocumentJoint, LienExterne, &TypeInfo_TypeLienExterne),
                   MK_CHAMP(TypeDocumentJoint, NumeroProfesseur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeDocumentJoint);

class TXiDocumentJoint_Base : public TXiClientServeur<TypeDocumentJoint> {
  MK_CLASSE(TXiDocumentJoint_Base);

 public:
  TXiDocumentJoint_Base(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs);

  // The external file (0 allowed) and the teacher (0 not allowed).
  void DeclarerReferences() override;

  // The teacher's documents, in shown-name order.
  TypeListeCardinal NumerosDocumentsDeProfesseur(uint32_t ANumeroProfesseur);
  // The teacher's folder for uploaded files: the decimal ident and a
  // backslash. Raises EExceptionArticleInexistant when the teacher is absent.
  Chaine RepertoireDeProfesseur(uint32_t ANumeroProfesseur);
  static bool EstFichier(const TypeDocumentJoint& ADocument);
  // False for an absent document or a web address.
  bool EstDocumentFichier(uint32_t ANumero);

  TXiFichierExterne* FFichiersExternes;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeDocumentJoint>* FIndexProfesseurLibelle;  // unique
  TIndexComparaison<TypeDocumentJoint>* FIndexFichierExterne;     // non-unique
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
  MK_CLASSE(TXiDocumentJoint);

 public:
  TXiDocumentJoint(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs);
};
