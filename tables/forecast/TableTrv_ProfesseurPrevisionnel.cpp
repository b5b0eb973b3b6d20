#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"

MK_DEFINIR_CLASSE(TXiProfesseurPrevisionnel_Base, TXiClientServeur<TypeProfesseurPrevisionnel>, nullptr)
MK_DEFINIR_CLASSE(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base, nullptr)

TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres,
                                                               TXiDiscipline* ADisciplines,
                                                               TXiProfesseur* AProfesseurs)
    : FAlignementsMatieres(AAlignementsMatieres), FDisciplines(ADisciplines), FProfesseurs(AProfesseurs) {
  FIndexDesactiveAlignementMatiere = DeclarerIndex(false, {u"!Desactive", u"NumeroAlignementMatiere"});
  FIndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementMatiere"});
  FIndexSouhaiteProposeAlignement =
      DeclarerIndex(false, {u"NumeroProfSouhaite", u"NumeroProfPropose", u"NumeroAlignementMatiere"});
  FIndexProposeSouhaiteAlignement =
      DeclarerIndex(false, {u"NumeroProfPropose", u"NumeroProfSouhaite", u"NumeroAlignementMatiere"});
  FIndexDisciplineSouhaitePropose =
      DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroProfSouhaite", u"NumeroProfPropose"});
  FIndexEtatRattache = DeclarerIndex(false, {u"EtatService", u"EstRattache"});
}

void TXiProfesseurPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseurPrevisionnel>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementMatiere", FAlignementsMatieres, true);
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroProfPropose", FProfesseurs, true);
  DeclarerReference(u"NumeroProfSouhaite", FProfesseurs, true);
}

TypeListeCardinal TXiProfesseurPrevisionnel_Base::NumerosProfesseursDAlignementMatiere(
    uint32_t ANumeroAlignementMatiere) {
  return ListeNumerosDeCle(FIndexAlignementMatiere, {ANumeroAlignementMatiere});
}

TypeListeCardinal TXiProfesseurPrevisionnel_Base::NumerosProfesseursPrevisionnelsDeDiscipline(
    uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDisciplineSouhaitePropose, {ANumeroDiscipline});
}

TXiProfesseurPrevisionnel::TXiProfesseurPrevisionnel(TXiAlignementMatierePrevisionnel* AAlignementsMatieres,
                                                     TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseurs)
    : TXiProfesseurPrevisionnel_Base(AAlignementsMatieres, ADisciplines, AProfesseurs) {}

uint32_t TXiProfesseurPrevisionnel::NumeroAlignementMatiereDe(uint32_t ANumero) const {
  const TypeProfesseurPrevisionnel* entree = RecordSiExiste(*this, ANumero);
  return entree != nullptr ? entree->NumeroAlignementMatiere : 0;
}

uint32_t TXiProfesseurPrevisionnel::NumeroMatiereDe(uint32_t ANumero) const {
  const uint32_t alignementMatiere = NumeroAlignementMatiereDe(ANumero);
  if (alignementMatiere == 0) return 0;
  const TypeAlignementMatierePrevisionnel* ligne = RecordSiExiste(*FAlignementsMatieres, alignementMatiere);
  return ligne != nullptr ? ligne->NumeroMatiere : 0;
}

bool TXiProfesseurPrevisionnel::EstSansAlignementMatiere(const TypeProfesseurPrevisionnel& ARecord) {
  return ARecord.NumeroAlignementMatiere == 0;
}

void TXiProfesseurPrevisionnel::ReinitialiserRepartition(TypeProfesseurPrevisionnel& ARecord) {
  ARecord.EtatService = TypeEtatServiceRepart::NonAttribue;
  ARecord.CauseEchec = ceInconnu;
  ARecord.EstRattache = false;
}
