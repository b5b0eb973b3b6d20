#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"

MK_DEFINIR_CLASSE(TXiInfosDemandeRemplacement_Base, TXiClientServeur<TypeInfosDemandeRemplacement>, nullptr)
MK_DEFINIR_CLASSE(TXiInfosDemandeRemplacement, TXiInfosDemandeRemplacement_Base, nullptr)

TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations,
                                                                   TXiLettreEnvoyee* ALettresEnvoyees,
                                                                   TXiProfesseur* AProfesseurs)
    : FAnnulations(AAnnulations), FLettresEnvoyees(ALettresEnvoyees), FProfesseurs(AProfesseurs) {
  FIndexAnnulationSemaineProfesseur =
      DeclarerIndex(true, {u"NumeroAnnulation", u"SemaineRemplacement", u"NumeroProfesseur"});
  FIndexLettreEnvoyee = DeclarerIndex(false, {u"NumeroLettreEnvoyee"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiInfosDemandeRemplacement_Base::DeclarerReferences() {
  TXiClientServeur<TypeInfosDemandeRemplacement>::DeclarerReferences();
  DeclarerReference(u"NumeroAnnulation", FAnnulations, false);
  DeclarerReference(u"NumeroLettreEnvoyee", FLettresEnvoyees, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

void TXiInfosDemandeRemplacement_Base::NumerosInfosDAnnulation(uint32_t ANumeroAnnulation,
                                                               TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexAnnulationSemaineProfesseur, {ANumeroAnnulation}, ANumeros);
}

void TXiInfosDemandeRemplacement_Base::NumerosInfosDAnnulationDansDomaine(uint32_t ANumeroAnnulation,
                                                                          const TypeDomaine& ADomaine,
                                                                          TCardinalDynArray& ANumeros) {
  TCardinalDynArray infos;
  NumerosInfosDAnnulation(ANumeroAnnulation, infos);
  TypeListeCardinal retenues;
  for (int32_t i = 0; i < infos.Length(); ++i) {
    const TypeInfosDemandeRemplacement* info = RecordSiExiste(*this, infos[i]);
    if (info == nullptr) continue;
    // Checked before the week is made a set: a week above 255 must not wrap
    // round to a small one.
    const uint32_t semaine = info->SemaineRemplacement;
    if (semaine < 1 || semaine > 52) continue;
    TypeDomaine domaine;
    domaine.Inclure(static_cast<uint8_t>(semaine));
    if (!(domaine * ADomaine * DomaineComplet == DomaineVide)) retenues.Ajouter(infos[i]);
  }
  ANumeros = retenues.VersTableau();
}

void TXiInfosDemandeRemplacement_Base::NumerosInfosDeLettreEnvoyee(uint32_t ANumeroLettreEnvoyee,
                                                                   TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexLettreEnvoyee, {ANumeroLettreEnvoyee}, ANumeros);
}

void TXiInfosDemandeRemplacement_Base::NumerosInfosDeProfesseur(uint32_t ANumeroProfesseur,
                                                                TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur}, ANumeros);
}

TXiInfosDemandeRemplacement::TXiInfosDemandeRemplacement(TXiAnnulationCours* AAnnulations,
                                                         TXiLettreEnvoyee* ALettresEnvoyees,
                                                         TXiProfesseur* AProfesseurs)
    : TXiInfosDemandeRemplacement_Base(AAnnulations, ALettresEnvoyees, AProfesseurs) {}
