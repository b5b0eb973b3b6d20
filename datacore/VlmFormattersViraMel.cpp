#include "datacore/VlmFormattersViraMel.h"

#include <cstring>

#include "datacore/NetBase.h"
#include "datacore/NetFichier.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Format.h"

using namespace Type_ProduitMorvaneKelsa;

namespace {

uint16_t Mot(const uint8_t* AOctets) { return static_cast<uint16_t>(AOctets[0] | (AOctets[1] << 8)); }

// The version of the four words at APosition: 1, or -1 when they are not there.
int32_t LireVersionMots(IFormatter* AFormatter, int64_t APosition, TypeVersion& AVersion) {
  uint8_t octets[8];
  if (!EnteteFichierVlm::LireOctets(AFormatter, APosition, octets, sizeof octets)) return -1;
  AVersion = VlmFormattersViraMel::VersionDeMots(octets);
  return 1;
}

// The 64 bytes at APosition, or zeros.
void CopierBloc(IFormatter* AFormatter, int64_t APosition, TypeBlocVersionVlm& ABloc) {
  if (!EnteteFichierVlm::LireOctets(AFormatter, APosition, ABloc.data(), static_cast<int32_t>(ABloc.size())))
    ABloc.fill(0);
}

// The old version block of 10 bytes at APosition is plausible.
bool BlocAncienA(IFormatter* AFormatter, int64_t APosition) {
  uint8_t octets[10];
  return EnteteFichierVlm::LireOctets(AFormatter, APosition, octets, sizeof octets) &&
         VlmFormattersViraMel::EstBlocVersionAncien(octets);
}

// The file header at offset 0 of AFormatter's stream.
bool LireEnteteNetFichier(IFormatter* AFormatter, TypeEnteteNetFichier& AEntete) {
  uint8_t octets[cTailleEnteteNetFichier];
  if (!EnteteFichierVlm::LireOctets(AFormatter, 0, octets, sizeof octets)) return false;
  AEntete = EntetesNetFichier::EnteteNetFichierDepuisOctets(octets);
  return true;
}

INetFichier* FichierDe(const IPtr<INetFichierBase>& ANetFichier, IPtr<INetFichier>& AGarde) {
  AGarde = Supports<INetFichier>(ANetFichier);
  return AGarde.get();
}

struct TRenommage {
  const char16_t* Ancien;
  // Nil: the name in upper case.
  const char16_t* Nouveau;
};

// Section names written by files older than 12.
constexpr TRenommage kRenommagesAvant12[] = {
    {u"ABSENCE", u"ABSENCEELEVE"},
    {u"ABSENCEPROFESSEUR", u"ABSENCERESSOURCE"},
    {u"ACTIONDESUIVI", u"MEDIA"},
    {u"BASESPROFESSEURS", nullptr},
    {u"CLASSE", nullptr},
    {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
    {u"COURRIERENVOYE", u"LETTREENVOYEE"},
    {u"ETABLISSEMENT", u"ETABLISSEMENTVLMAVANTTARVIK"},
    {u"MOTIFABSENCE", u"MOTIFABSENCEELEVE"},
    {u"MOTIFABSENCEPROFESSEUR", u"MOTIFABSENCERESSOURCE"},
    {u"NIVEAU", nullptr},
    {u"OFFREDESTAGE", nullptr},
    {u"PERIODE", u"PERIODENOTATION"},
    {u"RELATIONAGENTDISCIPLINE", u"RELATIONINSPECTEURDISCIPLINE"},
    {u"RELATIONCOURSPROFESSEUR", u"RELATIONCOURSRESSOURCE"},
    {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
    {u"RELATIONETABLISSEMENTACCUEILLV1", u"RELATIONETABLISSEMENTLV1"},
    {u"RELATIONEXAMENSCOLAIREMETAMATIERE", nullptr},
    {u"RELATIONNIVEAUPERIODE", u"RELATIONNIVEAUPERIODENOTATION"},
    {u"RELATIONOPTIONETABLISSEMENTACCUEIL", u"RELATIONOPTIONETABLISSEMENT"},
    {u"RELATIONORIENTATIONETABLISSEMENTACCUEIL", u"RELATIONORIENTATIONETABLISSEMENT"},
    {u"RELATIONPERIODECLASSE", u"RELATIONPERIODENOTATIONCLASSE"},
    {u"RELATIONPERIODEELEVE", u"RELATIONPERIODENOTATIONELEVE"},
    {u"RELATIONPERIODESERVICE", u"RELATIONPERIODENOTATIONSERVICE"},
    {u"RELATIONSPECIALITEETABLISSEMENTACCUEIL", u"RELATIONSPECIALITEETABLISSEMENT"},
    {u"SESSIONDESTAGE", nullptr},
    {u"SMS", u"SMSENVOYE"},
    {u"SUIVIS", u"SUIVIABSENCERETARD"},
};

// Section names written by files older than 20.
constexpr TRenommage kRenommagesAvant20[] = {
    {u"RELATIONMATIEREMEF", u"RELATIONMATIEREMEFGEP"},
    {u"LIEU", u"LIEUVLMAVANTTARVIK"},
    {u"COMMENTAIREORIENTATION", u"COMMENTAIREORIENTATIONVLMAVANTTARVIK"},
    {u"INTERNETRELATIONEVENEMENTCLASSE", u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK"},
    {u"INTERNETRELATIONEVENEMENTGROUPE", u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK"},
    {u"INTERNETRELATIONEVENEMENTPROFESSEUR", u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK"},
    {u"RELATIONGROUPEELEVE", u"RELATIONGROUPEELEVEVLMAVANTTARVIK"},
    {u"RELATIONCLASSEELEVE", u"RELATIONCLASSEELEVEVLMAVANTTARVIK"},
    {u"RELATIONSESSIONDESTAGECLASSE", u"RELATIONSESSIONDESTAGERESSOURCE"},
};

template <size_t N>
bool Renommer(const TRenommage (&ATable)[N], const Chaine& ANom, Chaine& ANomTraduit) {
  for (const TRenommage& renommage : ATable) {
    if (!SameText(ANom, renommage.Ancien)) continue;
    ANomTraduit = renommage.Nouveau != nullptr ? Chaine(renommage.Nouveau) : UpperCase(ANom);
    return true;
  }
  return false;
}

}  // namespace

// ------------------------------------------------------------ helpers

namespace VlmFormattersViraMel {

bool EstBlocVersionAncien(const uint8_t* AOctets10) {
  return Mot(&AOctets10[0]) <= 10 && Mot(&AOctets10[2]) == 0 && Mot(&AOctets10[4]) < 100 &&
         Mot(&AOctets10[6]) < 100 && Mot(&AOctets10[8]) == 0;
}

TypeVersion VersionDeMots(const uint8_t* AOctets8) {
  return CreerVersion({AOctets8[0], AOctets8[2], AOctets8[4], AOctets8[6]});
}

Chaine TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersion) {
  Chaine resultat = ANom;
  Chaine traduit;
  if (VersionInferieure(AVersion, CreerVersion({12})) && Renommer(kRenommagesAvant12, ANom, traduit))
    resultat = traduit;
  if (VersionInferieure(AVersion, CreerVersion({20})) && Renommer(kRenommagesAvant20, ANom, traduit))
    resultat = traduit;
  return resultat;
}

}  // namespace VlmFormattersViraMel

// ------------------------------------------------------------ old single file

MK_DEFINIR_CLASSE(TVlmFormatterViraMelAncienMonoFichier, TNetFormatter, nullptr)

TVlmFormatterViraMelAncienMonoFichier::TVlmFormatterViraMelAncienMonoFichier(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TVlmFormatterViraMelAncienMonoFichier::TVlmFormatterViraMelAncienMonoFichier(IFormatter* AFormatter)
    : TNetFormatter(AFormatter) {
  SetEncoding(GetEncodageFichier());
}

bool TVlmFormatterViraMelAncienMonoFichier::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVlmFormatterViraMelAncienMonoFichier, IFormattersFichierVlm>(this, AIID, AObj) ||
         TNetFormatter::ChercherInterface(AIID, AObj);
}

TEncoding* TVlmFormatterViraMelAncienMonoFichier::GetEncodageFichier() { return TEncoding::Default(); }

bool TVlmFormatterViraMelAncienMonoFichier::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter* AFormatter) {
  return AMotEntete == 0xFFFF && BlocAncienA(AFormatter, 4);
}

int32_t TVlmFormatterViraMelAncienMonoFichier::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AProduit = GetProduit();
  return LireVersionMots(this, 4, AVersion);
}

void TVlmFormatterViraMelAncienMonoFichier::LireBlocVersion(TypeBlocVersionVlm& ABloc) { CopierBloc(this, 4, ABloc); }

// ------------------------------------------------------------ old parameter file

MK_DEFINIR_CLASSE(TVlmFormatterFichierVlmAncien, TNetFormatter, nullptr)

TVlmFormatterFichierVlmAncien::TVlmFormatterFichierVlmAncien(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TVlmFormatterFichierVlmAncien::TVlmFormatterFichierVlmAncien(IFormatter* AFormatter) : TNetFormatter(AFormatter) {
  SetEncoding(GetEncodageFichier());
}

bool TVlmFormatterFichierVlmAncien::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVlmFormatterFichierVlmAncien, IFormattersFichierVlm>(this, AIID, AObj) ||
         TNetFormatter::ChercherInterface(AIID, AObj);
}

TEncoding* TVlmFormatterFichierVlmAncien::GetEncodageFichier() { return TEncoding::Default(); }

bool TVlmFormatterFichierVlmAncien::Accepte(uint16_t, const Chaine&, IFormatter* AFormatter) {
  return BlocAncienA(AFormatter, 0);
}

void TVlmFormatterFichierVlmAncien::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier);
  if (!parametres) return;
  GetStream()->SetPosition(0);
  parametres->LireParametres(this, AErreur);
}

void TVlmFormatterFichierVlmAncien::EcrireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier);
  if (parametres) parametres->EcrireParametres(this, AErreur);
}

int32_t TVlmFormatterFichierVlmAncien::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AProduit = GetProduit();
  return LireVersionMots(this, 0, AVersion);
}

void TVlmFormatterFichierVlmAncien::LireBlocVersion(TypeBlocVersionVlm& ABloc) { CopierBloc(this, 0, ABloc); }

// ------------------------------------------------------------ parameter file with header

MK_DEFINIR_CLASSE(TVlmFormatterFichierVlm, TNetFormatter, nullptr)

TVlmFormatterFichierVlm::TVlmFormatterFichierVlm(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TVlmFormatterFichierVlm::TVlmFormatterFichierVlm(IFormatter* AFormatter) : TNetFormatter(AFormatter) {
  SetEncoding(GetEncodageFichier());
}

bool TVlmFormatterFichierVlm::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVlmFormatterFichierVlm, IFormattersFichierVlm>(this, AIID, AObj) ||
         TNetFormatter::ChercherInterface(AIID, AObj);
}

TEncoding* TVlmFormatterFichierVlm::GetEncodageFichier() { return TEncoding::Default(); }

bool TVlmFormatterFichierVlm::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AMotEntete == cSignature;
}

void TVlmFormatterFichierVlm::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  IPtr<INetFichier> garde;
  INetFichier* fichier = FichierDe(FNetFichier, garde);
  const Chaine nomComplet = fichier != nullptr ? fichier->GetNomComplet() : Chaine();
  uint8_t octets[cTailleEnteteFichierVlm];
  TypeEnteteFichierVlm entete;
  if (ReadBuffer(octets, cTailleEnteteFichierVlm) != cTailleEnteteFichierVlm ||
      !EnteteFichierVlm::DepuisOctets(octets, entete))
    throw EExceptionLectureStream(NouvelleErreur(Format(LoadResString(rsLireEnteteFichierErreur), {nomComplet})));
  TNetBase* base = fichier != nullptr ? fichier->GetNetBase() : nullptr;
  if (base != nullptr) base->SetIdentifiant(entete.IdentifiantBase.EnChaine());
  if (const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier))
    parametres->LireParametres(this, AErreur);
}

void TVlmFormatterFichierVlm::EcrireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  IPtr<INetFichier> garde;
  INetFichier* fichier = FichierDe(FNetFichier, garde);
  TNetBase* base = fichier != nullptr ? fichier->GetNetBase() : nullptr;
  TypeEnteteFichierVlm entete;
  entete.EnteteNetFichier.Signature = cSignature;
  entete.EnteteNetFichier.VersionFichier = 1;
  entete.EnteteNetFichier.SousVersionFichier = 0;
  if (base != nullptr) {
    entete.EnteteNetFichier.VersionBase.DepuisTypeVersion(base->GetVersionDonnees());
    entete.IdentifiantBase = TypeChaineCourte38Ansi(base->GetIdentifiant());
  }
  const TypeOctetsEnteteFichierVlm octets = EnteteFichierVlm::EnOctets(entete);
  if (WriteBuffer(octets.data(), cTailleEnteteFichierVlm) != cTailleEnteteFichierVlm)
    throw EExceptionEcritureFichier(NouvelleErreur(Format(LoadResString(rsEcritureFichierBaseImpossible),
                                                  {fichier != nullptr ? fichier->GetNomComplet() : Chaine()})));
  if (const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier))
    parametres->EcrireParametres(this, AErreur);
}

int32_t TVlmFormatterFichierVlm::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AProduit = GetProduit();
  TypeEnteteNetFichier entete;
  if (!LireEnteteNetFichier(this, entete)) return -1;
  AVersion = entete.VersionBase.EnTypeVersion();
  return 1;
}

void TVlmFormatterFichierVlm::LireBlocVersion(TypeBlocVersionVlm& ABloc) {
  CopierBloc(this, cTailleEnteteNetFichier, ABloc);
}

// ------------------------------------------------------------ aggregated file

MK_DEFINIR_CLASSE(TVlmFormatterFichierVlmAgrege, TNetFormatter, nullptr)

TVlmFormatterFichierVlmAgrege::TVlmFormatterFichierVlmAgrege(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TVlmFormatterFichierVlmAgrege::TVlmFormatterFichierVlmAgrege(IFormatter* AFormatter) : TNetFormatter(AFormatter) {
  SetEncoding(GetEncodageFichier());
}

TEncoding* TVlmFormatterFichierVlmAgrege::GetEncodageFichier() { return TEncoding::Default(); }

bool TVlmFormatterFichierVlmAgrege::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AMotEntete == cSignature;
}

int32_t TVlmFormatterFichierVlmAgrege::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AProduit = GetProduit();
  uint8_t octets[cTailleEnteteFichierVlm];
  if (!EnteteFichierVlm::LireOctets(this, 0, octets, sizeof octets)) return -1;
  AVersion = EntetesNetFichier::EnteteNetFichierDepuisOctets(octets).VersionBase.EnTypeVersion();
  return 1;
}

// ------------------------------------------------------------ per-table file with counter

MK_DEFINIR_CLASSE(TVlmFormatterXiCompteur, TNetXiMultiFichierAvecEnteteEtCompteurFormatter, nullptr)

bool TVlmFormatterXiCompteur::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AccepteSignatureEntete<TVlmFormatterXiCompteur>(AMotEntete);
}

int32_t TVlmFormatterXiCompteur::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  const int32_t resultat = TNetXiMultiFichierAvecEnteteEtCompteurFormatter::LireVersion(AVersion, AProduit);
  AProduit = GetProduit();
  return resultat;
}

void TVlmFormatterXiCompteur::RemplirEntete(TypeEnteteFichierVlm& AEntete) {
  AEntete = TypeEnteteFichierVlm();
  AEntete.EnteteNetFichier.Signature = cSignatureEntete;
  AEntete.EnteteNetFichier.VersionFichier = 2;
  AEntete.EnteteNetFichier.SousVersionFichier = 0;
  TNetBase* base = NetBase();
  if (base == nullptr) return;
  AEntete.EnteteNetFichier.VersionBase.DepuisTypeVersion(base->GetVersionDonnees());
  AEntete.EnteteNetFichier.VersionBase.NomApplication = TypeChaineCourte255Ansi();
  AEntete.IdentifiantBase = TypeChaineCourte38Ansi(base->GetIdentifiant());
}

// ------------------------------------------------------------ single file

MK_DEFINIR_CLASSE(TCustomNetDataBaseFormatterVlm, TNetDatabaseFormatter, nullptr)

void TCustomNetDataBaseFormatterVlm::TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersion,
                                                          Chaine& ANomTraduit) {
  ANomTraduit = VlmFormattersViraMel::TraduireNomNetDonnee(ANom, AVersion);
}

MK_DEFINIR_CLASSE(TVlmFormatterVLMMonoFichier, TCustomNetDataBaseFormatterVlm, nullptr)

bool TVlmFormatterVLMMonoFichier::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVlmFormatterVLMMonoFichier, IFormattersFichierVlm>(this, AIID, AObj) ||
         TCustomNetDataBaseFormatterVlm::ChercherInterface(AIID, AObj);
}

bool TVlmFormatterVLMMonoFichier::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AccepteSignature<TVlmFormatterVLMMonoFichier>(AMotEntete);
}

void TVlmFormatterVLMMonoFichier::LireBlocVersion(TypeBlocVersionVlm& ABloc) {
  ABloc.fill(0);
  TypeEnteteNetFichier entete;
  if (!LireEnteteNetFichier(this, entete)) return;
  const auto poser = [&ABloc](size_t AIndex, uint32_t AValeur) {
    ABloc[2 * AIndex] = static_cast<uint8_t>(AValeur);
    ABloc[2 * AIndex + 1] = static_cast<uint8_t>(AValeur >> 8);
  };
  poser(0, entete.VersionBase.NoVersion);
  poser(1, entete.VersionBase.NoSousVersion);
  poser(2, entete.VersionBase.NoRelease);
}

// ------------------------------------------------------------ registry

MK_DEFINIR_CLASSE(TListeNetFormatterClassViraMel, TListeNetFormatterClass, nullptr)

void TListeNetFormatterClassViraMel::Declarer() {
  FClasseCourante = ClasseNetFormatter<TVlmFormatterVLMMonoFichier>();
  // The order decides between layouts that share a first word: four 0xFF
  // bytes make a per-table file before an old single file, and the old
  // parameter file, which has no signature, comes after the signed layouts.
  FClasses = {ClasseNetFormatter<TVlmFormatterFichierVlm>(),
              ClasseNetFormatter<TVlmFormatterFichierVlmAgrege>(),
              ClasseNetFormatter<TVlmFormatterXiCompteur>(),
              ClasseNetFormatter<TVlmFormatterFichierVlmAncien>(),
              ClasseNetFormatter<TNetXiMultiFichierSansEnteteFormatter>(),
              ClasseNetFormatter<TVlmFormatterViraMelAncienMonoFichier>(),
              ClasseNetFormatter<TVlmFormatterVLMMonoFichier>()};
}

int32_t TListeNetFormatterClassViraMel::LireVersion(IFormatter* AFormatter, const Chaine& AExtension,
                                                    TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                                    TypeProduitMorvaneKelsa& AProduit) {
  const int32_t resultat = TListeNetFormatterClass::LireVersion(AFormatter, AExtension, AClasse, AVersion, AProduit);
  if (AClasse != nullptr) AProduit = PMK_VIRAMEL;
  return resultat;
}
