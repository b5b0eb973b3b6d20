#include "foundation/InfoParametreServiceInvocable.h"

#include <cstring>

#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TListeInfoParametresServiceInvocable, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TInfosParametresParNomComplet, TObject, nullptr)

namespace {

// The smallest complete form of a description: two empty strings, the
// position, the mode and "NIL" as a string count at least.
constexpr int32_t kTailleMinimaleDescription = 4 + 4 + 4 + 1 + 4;

void EcrireSection(IFormatter* AFormatter, ChaineVue ANom, ChaineVue ATexte) {
  AFormatter->BeginWriteSection(ANom);
  AFormatter->WriteString(ATexte);
  AFormatter->EndWriteSection();
}

}  // namespace

// ------------------------------------------------ TInfoParametreServiceInvocable

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable() : TObjetInterfacable(false) {}

bool TInfoParametreServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInfoParametreServiceInvocable, IFSComplet, IFSTraceInfoInvocation>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TInfoParametreServiceInvocable::SetSerialisateur(ISerialisateurParametre* ASerialisateur) {
  FSerialisateur = ASerialisateur;
}

ISerialisateurParametre& TInfoParametreServiceInvocable::Serialisateur() {
  // A type whose kind has no serialiser leaves its description without one:
  // its values cannot travel, and saying so beats a null call.
  if (!FSerialisateur)
    throw EInvalidOperation(Format(LoadResString(rsParametreSansSerialisateur), {FNomComplet}));
  return *FSerialisateur;
}

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::GetSousParametre(const Chaine& AChemin) {
  return FSerialisateur ? FSerialisateur->GetSousParametre(AChemin) : nullptr;
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneur(TGestionnaireConteneurs* AGestionnaire) {
  return Serialisateur().CreerConteneur(AGestionnaire, FNom);
}

void TInfoParametreServiceInvocable::AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) {
  Serialisateur().AvantEnvoi(ACadre, ATailleCadre, AConteneur);
}

void TInfoParametreServiceInvocable::ApresReception(void* ACadre, int32_t ATailleCadre,
                                                    TConteneurParametre* AConteneur) {
  Serialisateur().ApresReception(ACadre, ATailleCadre, AConteneur);
}

void TInfoParametreServiceInvocable::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  Serialisateur().CopierValeur(ASource, ADestination, ALiberer);
}

void TInfoParametreServiceInvocable::InitialiserValeur(void* AAdresse, bool ALiberer) {
  Serialisateur().InitialiserValeur(AAdresse, ALiberer);
}

void TInfoParametreServiceInvocable::InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  Serialisateur().InitialiserConteneur(AConteneur, ALiberer);
}

void TInfoParametreServiceInvocable::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                      bool AEnPlace) {
  Serialisateur().SerialiserValeur(AConteneur, AFormatter, AEnPlace);
}

void TInfoParametreServiceInvocable::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                        bool AEnPlace) {
  Serialisateur().DeserialiserValeur(AConteneur, AFormatter, AEnPlace);
}

int32_t TInfoParametreServiceInvocable::GetTaille() { return Serialisateur().GetTaille(); }

void TInfoParametreServiceInvocable::ConstruireValeur(void* AAdresse) { Serialisateur().ConstruireValeur(AAdresse); }

void TInfoParametreServiceInvocable::DetruireValeur(void* AAdresse) { Serialisateur().DetruireValeur(AAdresse); }

int32_t TInfoParametreServiceInvocable::GetTailleDansCadre() { return (GetTaille() + 3) / 4 * 4; }

void* TInfoParametreServiceInvocable::GetAdresseDansCadre(void* ACadre) const {
  uint8_t* place = static_cast<uint8_t*>(ACadre) + FPosition;
  if ((FMode & kModeParAdresse) == 0) return place;
  void* adresse = nullptr;
  std::memcpy(&adresse, place, sizeof adresse);
  return adresse;
}

void TInfoParametreServiceInvocable::SetAdresseDansCadre(void* ACadre, void* AAdresse) const {
  std::memcpy(static_cast<uint8_t*>(ACadre) + FPosition, &AAdresse, sizeof AAdresse);
}

void TInfoParametreServiceInvocable::EnregistrerParNomComplet(TInfosParametresParNomComplet* ADictionnaire) {
  ADictionnaire->EnregistrerParametre(this);
  if (FSerialisateur) FSerialisateur->EnregistrerSousParametres(ADictionnaire);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  AFormatter->WriteString(FNom);
  AFormatter->WriteString(FNomComplet);
  AFormatter->WriteInteger(FPosition);
  AFormatter->WriteByte(FMode);
  AFormatter->WriteObject(static_cast<IInterface*>(FSerialisateur.get()), AFormat);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  ExigerLecture(AFormatter->ReadString(FNom));
  ExigerLecture(AFormatter->ReadString(FNomComplet));
  ExigerLecture(AFormatter->ReadInteger(FPosition));
  ExigerLecture(AFormatter->ReadByte(FMode));
  IPtr<IInterface> objet;
  LireObjet(AFormatter, AFormat, objet);
  if (!objet) {
    FSerialisateur.reset();
    return;
  }
  IPtr<ISerialisateurParametre> serialisateur = Supports<ISerialisateurParametre>(objet);
  if (!serialisateur) {
    AbandonnerObjetLu(objet);
    throw EIntfCastError(LoadResString(rsInterfaceNonSupportee));
  }
  FSerialisateur = std::move(serialisateur);
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter,
                                                          const TFSTraceInfoInvocation* AFormat) {
  EcrireSection(AFormatter, u"Classe", ClassName());
  EcrireSection(AFormatter, u"Nom", FNom);
  if (FMode != 1 && FMode != 3) {
    const bool envoye = (FMode & kModeEnvoye) != 0;
    const bool retourne = (FMode & kModeRetourne) != 0;
    EcrireSection(AFormatter, u"Mode", !envoye ? u"OUT" : retourne ? u"VAR" : u"CONST");
  }
  AFormatter->BeginWriteSection(u"Serialisateur");
  if (const auto trace = Supports<IFSTraceInfoInvocation>(static_cast<IInterface*>(FSerialisateur.get())))
    trace->TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->EndWriteSection();
}

// ------------------------------------------ TListeInfoParametresServiceInvocable

TListeInfoParametresServiceInvocable::TListeInfoParametresServiceInvocable() : TObjetInterfacable(false) {}

TListeInfoParametresServiceInvocable::~TListeInfoParametresServiceInvocable() { SetNombre(0); }

bool TListeInfoParametresServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TListeInfoParametresServiceInvocable, IFSComplet, IFSTraceInfoInvocation>(this, AIID,
                                                                                                     AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TListeInfoParametresServiceInvocable::SetNombre(int32_t ANombre) {
  if (ANombre < 0) ANombre = 0;
  const auto nombre = static_cast<size_t>(ANombre);
  while (FParametres.size() > nombre) FParametres.pop_back();
  while (FParametres.size() < nombre) FParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>());
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::GetParametre(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetNombre())
    throw EListError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndex}));
  return FParametres[static_cast<size_t>(AIndex)].get();
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::Trouver(const Chaine& AChemin) const {
  const size_t point = AChemin.find(u'.');
  const ChaineVue tete = point == Chaine::npos ? ChaineVue(AChemin) : ChaineVue(AChemin).substr(0, point);
  for (const auto& parametre : FParametres) {
    if (!AnsiSameText(parametre->FNom, tete)) continue;
    if (point == Chaine::npos) return parametre.get();
    return parametre->GetSousParametre(AChemin.substr(point + 1));
  }
  return nullptr;
}

void TListeInfoParametresServiceInvocable::EnregistrerParNomComplet(TInfosParametresParNomComplet* ADictionnaire) {
  for (const auto& parametre : FParametres) parametre->EnregistrerParNomComplet(ADictionnaire);
}

void TListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  AFormatter->WriteInteger(GetNombre());
  for (const auto& parametre : FParametres) parametre->Serialiser(AFormatter, AFormat);
}

void TListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  VerifierNombreElementsLu(AFormatter, nombre, kTailleMinimaleDescription);
  SetNombre(nombre);
  for (const auto& parametre : FParametres) parametre->Deserialiser(AFormatter, AFormat);
}

void TListeInfoParametresServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter,
                                                                const TFSTraceInfoInvocation* AFormat) {
  for (const auto& parametre : FParametres) {
    AFormatter->BeginWriteSection(u"Parametre");
    parametre->TracerInfoInvocation(AFormatter, AFormat);
    AFormatter->EndWriteSection();
  }
}

// ------------------------------------------------ TInfosParametresParNomComplet

void TInfosParametresParNomComplet::EnregistrerParametre(TInfoParametreServiceInvocable* AParametre) {
  if (!FParametres.emplace(AParametre->FNomComplet, AParametre).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
  FOrdre.push_back(AParametre);
}

TInfoParametreServiceInvocable* TInfosParametresParNomComplet::Chercher(const Chaine& ANomComplet) const {
  const auto it = FParametres.find(ANomComplet);
  return it == FParametres.end() ? nullptr : it->second;
}
