#include "storage/settings/EtapesParametresAnciennes.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/ParametresGlobauxBase.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/ErreursClasses.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Annee.h"
#include "storage/settings/NetParametresTrv_Configuration.h"
#include "storage/settings/NetParametresTrv_Identite.h"
#include "storage/settings/NetParametresTrv_Impression.h"
#include "storage/settings/NetParametresTrv_InfosEtablissementVLMAvantTarvik.h"
#include "storage/settings/NetParametresTrv_Monoposte.h"
#include "storage/settings/NetParametresTrv_Propriete.h"
#include "storage/settings/NetParametresTrv_QELAvantTarvik.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Propriete.h"

namespace {

// The period choices of marking kinds 0 to 4, then of 5 to 8.
constexpr int32_t cEtapesParametresAnciennesChoixPremiers = 20;
constexpr int32_t cEtapesParametresAnciennesChoixDerniers = 16;

bool EtapesParametresAnciennesAvant(const TypeVersion& AVersion, std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion(ANumeros));
}

// A password of the single-user block: a 16-byte field of one byte per
// character below 11, the stored 28 bytes from 11.
void EtapesParametresAnciennesMotDePasse(IFormatter* AFormatter, bool AAvant11, TParametresMonoposte* ABloc,
                                         int32_t AGenre) {
  TypeMotDePasseCrypte motDePasse;
  if (AAvant11) {
    uint8_t ancien[16];
    TNetParametresBaseTarvik::LireR(AFormatter, ancien, sizeof ancien);
    motDePasse.DepuisAncienFormat(TOpenArray<uint8_t>(ancien, static_cast<int32_t>(sizeof ancien)), false);
  } else {
    TNetParametresBaseTarvik::LireR(AFormatter, motDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee));
  }
  ABloc->SetMotDePasse(motDePasse, AGenre);
}

void EtapesParametresAnciennesChoix(IFormatter* AFormatter, TNetBase* ABase, int32_t APremierGenre, int32_t AOctets) {
  std::vector<uint8_t> octets(static_cast<size_t>(AOctets));
  TNetParametresBaseTarvik::LireR(AFormatter, octets.data(), AOctets);
  ParametresGlobauxBase::DeBase(static_cast<int32_t>(ABase->GetNumeroBase()))
      .SetChoixParNotationDepuisOctets(APremierGenre, octets.data(), AOctets);
}

}  // namespace

TNetParametresBase* TEtapesParametresAnciennes::GroupeDeTag(TNetDonneeParametresBaseTrv* ADonnee,
                                                            const char16_t* ATag) {
  TNetParametresBase* groupe = ADonnee != nullptr ? ADonnee->GetDictionnaire()->GetParametre(ATag) : nullptr;
  if (groupe == nullptr) GroupeManquant();
  return groupe;
}

void TEtapesParametresAnciennes::GroupeManquant() {
  throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
}

void TEtapesParametresAnciennes::Sauter(IFormatter* AFormatter, int32_t AOctets) {
  std::vector<uint8_t> octets(static_cast<size_t>(AOctets));
  TNetParametresBaseTarvik::LireR(AFormatter, octets.data(), AOctets);
}

TDateTime TEtapesParametresAnciennes::Lire(IFormatter* AFormatter, TNetBase* ABase,
                                           TNetDonneeParametresBaseTrv* ADonnee, const TypeVersion& AVersion) {
  IFormatter* f = AFormatter;
  auto* xi = TranstyperObjet<TBaseXiTrv>(ABase->GetBaseXi());
  const bool avant11 = EtapesParametresAnciennesAvant(AVersion, {11});
  TParametresPropriete* propriete = xi->ParametresPropriete();
  TParametresAnnee* annee = xi->ParametresAnnee();

  const TDateTime premiereDate = TNetParametresBaseTarvik::LireD(f);
  const TDateTime derniereDate = TNetParametresBaseTarvik::LireD(f);
  annee->SetPremiereEtDerniereDate(premiereDate, derniereDate, false);
  annee->SetDateNotationDebut(TNetParametresBaseTarvik::LireD(f));
  annee->SetDateNotationFin(TNetParametresBaseTarvik::LireD(f));

  auto* groupeAnnee = Groupe<TNetParametresAnnee>(ADonnee, cNomGroupeParametresAnnee);
  groupeAnnee->LireAncienDatesPeriodes(f);
  groupeAnnee->LireAnciennesDemiJourneesTravaillees(f);
  Sauter(f, avant11 ? 256 : 512);
  {
    // The establishment information becomes an establishment; the
    // converter the group registers stays with the base's converters.
    const std::unique_ptr<TNetParametresInfosEtablissementVLMAvantTarvik> groupe(
        new TNetParametresInfosEtablissementVLMAvantTarvik(ABase));
    groupe->LireAncienFormat(f);
  }
  EtapesParametresAnciennesChoix(f, ABase, 0, cEtapesParametresAnciennesChoixPremiers);
  groupeAnnee->LireAnciensJoursOuverts(f);
  groupeAnnee->AppliquerAnciensJours();
  {
    const std::unique_ptr<TNetParametresQELAvantTarvik> groupe(new TNetParametresQELAvantTarvik(ABase));
    groupe->LireGrille(f);
  }
  GroupeDeTag(ADonnee, cNomGroupeParametresLibelle)->Lire(f);
  Groupe<TNetParametresIdentite>(ADonnee, cNomGroupeParametresIdentite)->LireAncienneIdentite(f);
  auto* groupeMonoposte = Groupe<TNetParametresMonoposte>(ADonnee, cNomGroupeParametresMonoposte);
  for (int32_t mode = 0; mode < 2; ++mode) {
    EtapesParametresAnciennesMotDePasse(f, avant11, xi->ParametresMonoposte(), mode + 1);
    groupeMonoposte->LireAncienOptionsMode(f, mode);
  }
  groupeAnnee->LireAncienAnneeScolaire(f);
  Groupe<TNetParametresPropriete>(ADonnee, cNomGroupeParametresPropriete)->LireAncienEnregistrementOp2(f);
  if (avant11) Sauter(f, 2);
  EtapesParametresAnciennesChoix(f, ABase, cEtapesParametresAnciennesChoixPremiers / 4,
                                 cEtapesParametresAnciennesChoixDerniers);
  auto* groupeConfiguration = Groupe<TNetParametresConfiguration>(ADonnee, cNomGroupeParametresConfiguration);
  auto* groupeImpression = Groupe<TNetParametresImpression>(ADonnee, cNomGroupeParametresImpression);
  groupeConfiguration->LireAncienneSuspension(f);
  groupeImpression->LireOptionsReleve(f);
  groupeImpression->LireOptionsBulletin(f);
  groupeConfiguration->LireAncienServiceParDefaut(f);
  if (avant11) {
    propriete->SetDateDerniereMAJSMS(TNetParametresBaseTarvik::LireD(f));
    propriete->SetDateDerniereModification(TNetParametresBaseTarvik::LireD(f));
  }
  const TDateTime valeurCarnet = TNetParametresBaseTarvik::LireD(f);
  TypeModelesMotifInconnu modeles;
  modeles.LettreTypeAbsenceDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  modeles.LettreTypeRetardDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  modeles.SMSTypeAbsenceDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  modeles.SMSTypeRetardDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  xi->ParametresAbsenceEleve()->SetModelesMotifInconnu(modeles);
  if (avant11) Sauter(f, 7);
  xi->ParametresAbsenceEleve()->SetDureeRetardDefaut(TNetParametresBaseTarvik::LireC(f));
  return valeurCarnet;
}
