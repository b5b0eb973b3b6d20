#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"

MK_DEFINIR_CLASSE(TXiRelationProfPoleDisciplinaire_Base, TXiClientServeur<TypeRelationProfPoleDisciplinaire>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base, nullptr)

TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles,
                                                                             TXiProfesseur* AProfesseurs)
    : FPoles(APoles), FProfesseurs(AProfesseurs) {
  FIndexPoleProf = DeclarerIndex(true, {u"NumeroPole", u"NumeroProf"});
  FIndexProfPole = DeclarerIndex(false, {u"NumeroProf", u"NumeroPole"});
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfPoleDisciplinaire>::DeclarerReferences();
  DeclarerReference(u"NumeroPole", FPoles, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationProfPoleDisciplinaire>::DeclarerValeursInterdites();
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProf", FProfesseurs->GetNumeroProfesseurVide());
}

void TXiRelationProfPoleDisciplinaire_Base::NumerosRelationsDePole(uint32_t ANumeroPole, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexPoleProf, {ANumeroPole}, ANumeros);
}

void TXiRelationProfPoleDisciplinaire_Base::NumerosRelationsDeProfesseur(uint32_t ANumeroProf,
                                                                         TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfPole, {ANumeroProf}, ANumeros);
}

TXiRelationProfPoleDisciplinaire::TXiRelationProfPoleDisciplinaire(TXiPoleDisciplinaire* APoles,
                                                                   TXiProfesseur* AProfesseurs)
    : TXiRelationProfPoleDisciplinaire_Base(APoles, AProfesseurs) {}
