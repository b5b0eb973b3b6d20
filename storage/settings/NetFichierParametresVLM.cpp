#include "storage/settings/NetFichierParametresVLM.h"

#include <memory>

#include "base/BaseXiTrv.h"
#include "datacore/I_FormatterTessarinAncien.h"
#include "datacore/NetBase.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "storage/settings/EtapesParametresAnciennes.h"
#include "storage/bases/LecteurParametresTessarinAncien.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Brevet.h"
#include "storage/settings/NetParametresTrv_InfosEtablissementVLMAvantTarvik.h"
#include "storage/settings/NetParametresTrv_QELAvantTarvik.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/people/TableTrv_RegimeEleve.h"

MK_DEFINIR_CLASSE(TNetFichierParametresVLM, TNetFichierParametresTarvik, nullptr)

namespace {

// The groups of versions 12 to 19 before and after the old timetable group.
constexpr const char16_t* cNetFichierParametresVLMAvantQEL12[] = {
    cNomGroupeParametresGrille, cNomGroupeParametresConfiguration, cNomGroupeParametresContact};
constexpr const char16_t* cNetFichierParametresVLMApresQEL12[] = {
    cNomGroupeParametresAnnee,      cNomGroupeParametresLibelle,       cNomGroupeParametresAbsenceEleve,
    cNomGroupeParametresBrevet,     cNomGroupeParametresExportNotanet, cNomGroupeParametresNotation,
    cNomGroupeParametresImpression, cNomGroupeParametresPropriete,     cNomGroupeParametresIdentite,
    cNomGroupeParametresMonoposte};
// Version 11: the groups after the old timetable group, up to the old
// establishment information.
constexpr const char16_t* cNetFichierParametresVLMApresQEL11[] = {
    cNomGroupeParametresAnnee,      cNomGroupeParametresLibelle,       cNomGroupeParametresAbsenceEleve,
    cNomGroupeParametresBrevet,     cNomGroupeParametresExportNotanet, cNomGroupeParametresNotation,
    cNomGroupeParametresImpression, cNomGroupeParametresPropriete,     cNomGroupeParametresIdentite};

// The short string of the base's name after the header.
constexpr int32_t cNetFichierParametresVLMCapaciteNom = 40;

uint16_t NetFichierParametresVLMMot(const uint8_t* ABloc, int32_t ADecalage) {
  return LireNonAligne<uint16_t>(ABloc + ADecalage);
}

// A flag of the configuration block takes the field's low byte.
Boolean NetFichierParametresVLMDrapeauOctet(const uint8_t* ABloc, int32_t ADecalage) {
  return Boolean::DepuisOctet(ABloc[ADecalage]);
}

bool NetFichierParametresVLMAvant(const TypeVersion& AVersion, uint8_t AMajeur) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({AMajeur}));
}

}  // namespace

TNetFichierParametresVLM::TNetFichierParametresVLM(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
    : TNetFichierParametresTarvik(ANetBase, AClasseFormatter) {}

void TNetFichierParametresVLM::LireBlocs(IFormatter* AFormatter) {
  TNetBase* base = GetNetBase();
  if (base == nullptr) {
    TNetFichierParametresTarvik::LireBlocs(AFormatter);  // raises: no parameters to read into
    return;
  }
  // An operation someone else started is theirs to end.
  const bool debutee = !base->EstOperationEnCours(onb_Lecture);
  if (debutee) base->DebuterOperation(onb_Lecture);
  try {
    const TypeVersion version = base->GetVersionDonnees();
    if (const IPtr<IFormatterTessarinAncien> carnet = Supports<IFormatterTessarinAncien>(AFormatter))
      LireCarnetAncien(carnet.get(), AFormatter);
    else if (NetFichierParametresVLMAvant(version, 11))
      LireFormeAncienne(AFormatter);
    else if (NetFichierParametresVLMAvant(version, 12))
      LireFormeVersion11(AFormatter);
    else if (NetFichierParametresVLMAvant(version, 20))
      LireFormeVersions12A19(AFormatter);
    else
      TNetFichierParametresTarvik::LireBlocs(AFormatter);
    // The establishment that the old establishment information became is
    // the base's own: once every group is read it gets its base-establishment
    // row (nothing when no such information was read).
    TConvertisseurInfosEtablissement::CreerEtablissementBase(base);
  } catch (...) {
    if (debutee) base->TerminerOperation(onb_Lecture);
    throw;
  }
  if (debutee) base->TerminerOperation(onb_Lecture);
}

void TNetFichierParametresVLM::LireCarnetAncien(IFormatterTessarinAncien* ACarnet, IFormatter* AFormatter) {
  TypeTableEntetesComptesTessarin& table = VlmFormattersTessarin::TableEntetesComptes();
  ACarnet->LireParametres(AFormatter, GetNetBase(), table);
  const size_t numero = GetNetBase()->GetNumeroBase();
  if (table.size() <= numero) table.resize(numero + 1);
  ACarnet->DefinirEntete(table[numero]);
}

void TNetFichierParametresVLM::LireFormeVersions12A19(IFormatter* AFormatter) {
  for (const char16_t* tag : cNetFichierParametresVLMAvantQEL12) Groupe(tag)->Lire(AFormatter);
  LireGroupeQEL(AFormatter);
  for (const char16_t* tag : cNetFichierParametresVLMApresQEL12) Groupe(tag)->Lire(AFormatter);
  LireGroupeTessarinSiCarnet(AFormatter);
}

void TNetFichierParametresVLM::LireFormeVersion11(IFormatter* AFormatter) {
  Groupe(cNomGroupeParametresConfiguration)->Lire(AFormatter);
  LireGroupeQEL(AFormatter);
  for (const char16_t* tag : cNetFichierParametresVLMApresQEL11) Groupe(tag)->Lire(AFormatter);
  LireGroupeIET(AFormatter);
  Groupe(cNomGroupeParametresMonoposte)->Lire(AFormatter);
  LireGroupeTessarinSiCarnet(AFormatter);
}

void TNetFichierParametresVLM::LireGroupeQEL(IFormatter* AFormatter) {
  const std::unique_ptr<TNetParametresQELAvantTarvik> groupe(new TNetParametresQELAvantTarvik(GetNetBase()));
  groupe->Lire(AFormatter);
}

void TNetFichierParametresVLM::LireGroupeIET(IFormatter* AFormatter) {
  // The converter the group registers stays with the base's converters: it
  // still has work once the whole base is read.
  const std::unique_ptr<TNetParametresInfosEtablissementVLMAvantTarvik> groupe(
      new TNetParametresInfosEtablissementVLMAvantTarvik(GetNetBase()));
  groupe->Lire(AFormatter);
}

void TNetFichierParametresVLM::LireGroupeTessarinSiCarnet(IFormatter* AFormatter) {
  if (EstBaseTessarin()) GroupeTessarin()->Lire(AFormatter);
}

TypeVersion TNetFichierParametresVLM::VersionFichier() {
  TNetBase* base = GetNetBase();
  const TypeVersion lue = base->GetVersionFichierLu();
  return lue.Numeros.Length() == 0 ? base->GetVersionDonnees() : lue;
}

void TNetFichierParametresVLM::LireFormeAncienne(IFormatter* AFormatter) {
  TNetBase* base = GetNetBase();
  auto* xi = TranstyperObjet<TBaseXiTrv>(base->GetBaseXi());
  TParametresPropriete* propriete = xi->ParametresPropriete();
  const TypeVersion versionFichier = VersionFichier();

  // A header that is not all there is not read: the period starts today.
  TStream* flux = AFormatter->GetStream();
  if (flux != nullptr && flux->GetSize() - flux->GetPosition() < cTailleEnteteAncienne) {
    const TDateTime maintenant = Now();
    propriete->SetPeriodeDates(maintenant, maintenant);
  } else {
    uint8_t entete[cTailleEnteteAncienne];
    TNetParametresBaseTarvik::LireR(AFormatter, entete, cTailleEnteteAncienne);
    AppliquerEnteteAncienne(xi, entete);
  }
  if (Type_ProduitMorvaneKelsa::VersionSuperieureOuEgale(versionFichier,
                                                         Type_ProduitMorvaneKelsa::CreerVersion({9, 0, 0, 0})))
    TNetParametresBaseTarvik::LireC(AFormatter);  // not used
  uint8_t nom[cNetFichierParametresVLMCapaciteNom + 1];
  TNetParametresBaseTarvik::LireR(AFormatter, nom, sizeof(nom));
  xi->ParametresPropriete()->SetNomBaseViramel(
      ChaineCourte::ChaineCourteAnsiEnChaine(nom, cNetFichierParametresVLMCapaciteNom));
  const TDateTime premiereDatePeriode = TNetParametresBaseTarvik::LireD(AFormatter);
  const TDateTime secondeDatePeriode = TNetParametresBaseTarvik::LireD(AFormatter);
  propriete->SetPeriodeDates(premiereDatePeriode, secondeDatePeriode);
  // The groups' steps of this layout, as the old grade books keep them;
  // they follow the data version, as the groups do. The 8-byte value after
  // the last modification date has no place in a base of this product.
  TNetDonneeParametresBaseTrv* donnee = DonneeParametres();
  TEtapesParametresAnciennes::Lire(AFormatter, base, donnee, base->GetVersionDonnees());
  {
    // The old timetable group's second step: the automatic import.
    const std::unique_ptr<TNetParametresQELAvantTarvik> groupe(new TNetParametresQELAvantTarvik(base));
    groupe->LireImportAuto(AFormatter);
  }
  TEtapesParametresAnciennes::Groupe<TNetParametresBrevet>(donnee, cNomGroupeParametresBrevet)->LireSeuils(AFormatter);
  // What follows (a second step of the property group, two old list
  // records, the identity's last step) has a layout this program does not
  // know: going on would misread every value, the closing block included.
  throw EExceptionLectureFichier(IPtr<IResultat>(
      new TErreur(Format(LoadResString(rsStockageParametresFormeAncienneIllisible),
                         {Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(versionFichier, u".", 0)}))));
}

void TNetFichierParametresVLM::AppliquerEnteteAncienne(TBaseXiTrv* ABaseXi, const uint8_t* AEntete) {
  // The same header as the old grade-book files'; the oldest form is below
  // 11, where the grid's fields still live in it.
  TLecteurParametresTessarinAncien::AppliquerEntete(ABaseXi, AEntete, true);
}

void TNetFichierParametresVLM::AppliquerConfigurationAncienne(TBaseXiTrv* ABaseXi, const uint8_t* ABloc,
                                                              const TypeVersion& AVersionFichier) {
  TParametresConfiguration* configuration = ABaseXi->ParametresConfiguration();
  TParametresImpression* impression = ABaseXi->ParametresImpression();
  TParametresAbsenceEleve* absences = ABaseXi->ParametresAbsenceEleve();
  configuration->SetGestionEntrepriseActive(NetFichierParametresVLMDrapeauOctet(ABloc, 0));
  configuration->SetGestionENTActive(NetFichierParametresVLMDrapeauOctet(ABloc, 2));
  configuration->SetGestionAppelsNonFaits(NetFichierParametresVLMDrapeauOctet(ABloc, 4));
  configuration->SetNumeroCourrier(NetFichierParametresVLMMot(ABloc, 6));
  impression->SetImpressionAlarmeSurNombrePages(NetFichierParametresVLMDrapeauOctet(ABloc, 8));
  impression->SetImpressionSeuilAlarmeSurNombrePages(NetFichierParametresVLMMot(ABloc, 10));
  if (NetFichierParametresVLMAvant(AVersionFichier, 11))
    ABaseXi->ParametresGrille()->SetDureeSequence(
        TypeDuree::DepuisReel(static_cast<double>(NetFichierParametresVLMMot(ABloc, 12)) / 1440.0));
  absences->SetAutorisationProfASupprimerAbsenceVS(NetFichierParametresVLMDrapeauOctet(ABloc, 14));
  absences->SetPriseEnCompteCoursCalculDansDJ(NetFichierParametresVLMDrapeauOctet(ABloc, 16));
  configuration->SetActivationParGenreRepas(RepasMidi, NetFichierParametresVLMDrapeauOctet(ABloc, 18));
  configuration->SetActivationParGenreRepas(RepasSoir, NetFichierParametresVLMDrapeauOctet(ABloc, 20));
  absences->SetSaisieAbsOuverteAutorisee(NetFichierParametresVLMDrapeauOctet(ABloc, 22));
  ABaseXi->ParametresBrevet()->SetMasquerMatiereHistoireDesArts(NetFichierParametresVLMDrapeauOctet(ABloc, 24));
}
