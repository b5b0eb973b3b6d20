#include "tables/lesson-book/TableTrv_DocumentJoint.h"

#include "platform/Conversions.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiDocumentJoint_Base, TXiClientServeur<TypeDocumentJoint>, nullptr)
MK_DEFINIR_CLASSE(TXiDocumentJoint, TXiDocumentJoint_Base, nullptr)

TXiDocumentJoint_Base::TXiDocumentJoint_Base(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs)
    : FFichiersExternes(AFichiersExternes), FProfesseurs(AProfesseurs) {
  FIndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"LienExterne.LibellePublie"});
  FIndexFichierExterne = DeclarerIndex(false, {u"LienExterne.NumeroFichierExterne"});
}

void TXiDocumentJoint_Base::DeclarerReferences() {
  TXiClientServeur<TypeDocumentJoint>::DeclarerReferences();
  DeclarerReference(u"LienExterne.NumeroFichierExterne", FFichiersExternes, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

TypeListeCardinal TXiDocumentJoint_Base::NumerosDocumentsDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseurLibelle, {ANumeroProfesseur});
}

Chaine TXiDocumentJoint_Base::RepertoireDeProfesseur(uint32_t ANumeroProfesseur) {
  return UIntToStr(FProfesseurs->GetArticle(ANumeroProfesseur, 1)->Contenu.Ident) + u"\\";
}

bool TXiDocumentJoint_Base::EstFichier(const TypeDocumentJoint& ADocument) {
  return Type_NatureLienExterne::EstLienFichier(ADocument.LienExterne);
}

bool TXiDocumentJoint_Base::EstDocumentFichier(uint32_t ANumero) {
  const TypeDocumentJoint* document = RecordSiExiste(*this, ANumero);
  return document != nullptr && EstFichier(*document);
}

TXiDocumentJoint::TXiDocumentJoint(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs)
    : TXiDocumentJoint_Base(AFichiersExternes, AProfesseurs) {}
