#include "datacore/ResultatsBase.h"

#include "datacore/RessourcesDatacore.h"
#include "foundation/OutilsSerialisation.h"

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBase, TErreur_, new TResultatBase)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseOperationTable, TResultatBase, new TResultatBaseOperationTable)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseArticleInexistant, TResultatBaseOperationTable,
                                       new TResultatBaseArticleInexistant)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseInfosIndex, TResultatBaseOperationTable,
                                       new TResultatBaseInfosIndex)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseCreationImpossible, TResultatBaseInfosIndex,
                                       new TResultatBaseCreationImpossible)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseModificationImpossible, TResultatBaseInfosIndex,
                                       new TResultatBaseModificationImpossible)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable,
                                       new TResultatBaseSuppressionImpossible)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseArticleParDefaut, TResultatBaseOperationTable,
                                       new TResultatBaseArticleParDefaut)

Chaine TResultatBaseOperationTable::NomTable() const {
  if (FTable == nullptr) return u"???";
  Chaine nom;
  FTable->GetNom(nom);
  return nom;
}

bool TResultatBaseArticleInexistant::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatBaseArticleInexistant, IBaseArticleInexistant>(this, AIID, AObj) ||
         TResultatBaseOperationTable::ChercherInterface(AIID, AObj);
}

Chaine TResultatBaseArticleInexistant::GetMessage() { return LoadResString(rsResultatArticleInexistant); }

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultatBaseOperationTable::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultatBaseOperationTable::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FInfosIndex));
}

Chaine TResultatBaseInfosIndex::SuffixeInfosIndex() const {
  if (!AvecInfosIndex()) return Chaine();
  return Format(u": %s (%s)", {FInfosIndex, NomTable()});
}

Chaine TResultatBaseCreationImpossible::GetMessage() {
  return LoadResString(rsResultatArticleExisteDeja) + SuffixeInfosIndex();
}

Chaine TResultatBaseModificationImpossible::GetMessage() {
  return LoadResString(rsResultatModificationImpossible) + SuffixeInfosIndex();
}

Chaine TResultatBaseSuppressionImpossible::GetMessage() { return LoadResString(rsResultatSuppressionImpossible); }

Chaine TResultatBaseArticleParDefaut::GetMessage() { return LoadResString(rsResultatArticleParDefaut); }

void DeclarerResultatsBase() {
  TResultatBaseArticleInexistant::GetMetaInfoClasse();
  TResultatBaseSuppressionImpossible::GetMetaInfoClasse();
  TResultatBaseCreationImpossible::GetMetaInfoClasse();
  TResultatBaseModificationImpossible::GetMetaInfoClasse();
  TResultatBaseArticleParDefaut::GetMetaInfoClasse();
}

// ------------------------------------------------------------ AjouterErreur

namespace {

template <class TParent>
void Ajouter(const IPtr<IResultat>& ASousResultat, IPtr<TParent>& AParent, const Chaine& AMessage) {
  if (!AParent) AParent = IPtr<TParent>(new TErreur(AMessage));
  AParent->AjouterResultat(ASousResultat);
}

IPtr<IResultat> CommeResultat(IInterface* AObjet) { return InterfaceComme<IResultat>(AObjet); }

}  // namespace

void AjouterErreur(IInterface* ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte) {
  if (ASousResultat == nullptr) return;
  Ajouter(CommeResultat(ASousResultat), AParent, ATexte);
}

void AjouterErreur(const IPtr<IErreur>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte) {
  if (!ASousResultat) return;
  Ajouter(IPtr<IResultat>(ASousResultat), AParent, ATexte);
}

void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte) {
  if (!ASousResultat) return;
  Ajouter(ASousResultat, AParent, ATexte);
}

void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte) {
  if (!ASousResultat) return;
  Ajouter(ASousResultat, AParent, ATexte);
}

void AjouterErreur(IInterface* ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments) {
  if (ASousResultat == nullptr) return;
  Ajouter(CommeResultat(ASousResultat), AParent, Format(ATexte, AArguments));
}

void AjouterErreur(const IPtr<IErreur>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments) {
  if (!ASousResultat) return;
  Ajouter(IPtr<IResultat>(ASousResultat), AParent, Format(ATexte, AArguments));
}

void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments) {
  if (!ASousResultat) return;
  Ajouter(ASousResultat, AParent, Format(ATexte, AArguments));
}

void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments) {
  if (!ASousResultat) return;
  Ajouter(ASousResultat, AParent, Format(ATexte, AArguments));
}
