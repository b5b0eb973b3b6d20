#include "link/OrdresTransfertFlux.h"

#include <climits>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "link/RessourcesTransfertFlux.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "shell/InfosFlux.h"

namespace {

void EcrireOctetsComptes(IFormatter* AFormatter, const std::vector<uint8_t>& AOctets) {
  AFormatter->WriteCardinal(static_cast<uint32_t>(AOctets.size()));
  if (!AOctets.empty()) AFormatter->WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
}

// The count comes from the peer: it must fit in the bytes received before
// the array is sized to it.
void LireOctetsComptes(IFormatter* AFormatter, std::vector<uint8_t>& AOctets) {
  uint32_t taille = 0;
  ExigerLecture(AFormatter->ReadCardinal(taille));
  const int32_t nombre = taille > static_cast<uint32_t>(INT32_MAX) ? -1 : static_cast<int32_t>(taille);
  VerifierNombreElementsLu(AFormatter, nombre, 1);
  std::vector<uint8_t> octets(taille);
  if (taille > 0) ExigerLecture(AFormatter->ReadBuffer(octets.data(), nombre));
  AOctets = std::move(octets);
}

// A description read where one is expected: a TInfosFlux descendant, else
// the invalid-cast error (nothing of the object is kept).
void LireDescription(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, IPtr<IInterface>& AInfos) {
  IPtr<IInterface> objet;
  LireObjet(AFormatter, AFormat, objet);
  if (dynamic_cast<TInfosFlux*>(objet.get()) == nullptr) {
    AbandonnerObjetLu(objet);
    LeverTranstypageIncorrect();
  }
  AInfos = std::move(objet);
}

TInfosFlux* DescriptionDe(const IPtr<IInterface>& AInfos) {
  auto* infos = dynamic_cast<TInfosFlux*>(AInfos.get());
  if (infos == nullptr) LeverTranstypageIncorrect();
  return infos;
}

}  // namespace

MK_DEFINIR_SERIALIZABLE(TCommandeTransfertFlux, TCommandeReseau)
MK_DEFINIR_SERIALIZABLE(TCommandeDemanderInfosFlux, TCommandeTransfertFlux)
MK_DEFINIR_SERIALIZABLE(TCommandeDemanderFlux, TCommandeTransfertFlux)
MK_DEFINIR_SERIALIZABLE(TCommandeEnvoyerInfosFlux, TCommandeTransfertFlux)
MK_DEFINIR_SERIALIZABLE(TCommandeEnvoyerFlux, TCommandeTransfertFlux)
MK_DEFINIR_SERIALIZABLE(TCommandeSignalerTransfertFluxTermine, TCommandeTransfertFlux)

// ---------------------------------------------------------------- common part

TCommandeTransfertFlux::TCommandeTransfertFlux(bool ALiberationAuto) : TCommandeReseau(ALiberationAuto) {
  FAvecReponse = true;
}

TCommandeTransfertFlux::TCommandeTransfertFlux(IInterlocuteur* AInterlocuteur) : TCommandeReseau(AInterlocuteur) {
  FAvecReponse = true;
}

IPtr<IGestionnaireTransfertFlux> TCommandeTransfertFlux::Gestionnaire() {
  IPtr<IGestionnaireTransfertFlux> gestionnaire = GetExtensionTypee<IGestionnaireTransfertFlux>();
  if (!gestionnaire) throw Exception(LoadResString(rsLienPasDeGestionnaireTransfertFlux));
  return gestionnaire;
}

// ------------------------------------------------------- TCommandeDemanderInfosFlux

void TCommandeDemanderInfosFlux::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteObject(Infos.get(), AFormat);
}

void TCommandeDemanderInfosFlux::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireRequete(AFormatter, AFormat);
  LireDescription(AFormatter, AFormat, Infos);
}

void TCommandeDemanderInfosFlux::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireReponse(AFormatter, AFormat);
  AFormatter->WriteCardinal(IdentTransfert);
  AFormatter->WriteInt64(Taille);
  AFormatter->WriteObject(InfosReponse.get(), AFormat);
}

void TCommandeDemanderInfosFlux::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireReponse(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(IdentTransfert));
  ExigerLecture(AFormatter->ReadInt64(Taille));
  LireDescription(AFormatter, AFormat, InfosReponse);
}

void TCommandeDemanderInfosFlux::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  IdentTransfert = gestionnaire->DemanderInfosFlux(ConnexionEmetteur(), DescriptionDe(Infos), Taille, InfosReponse);
}

// ------------------------------------------------------------ TCommandeDemanderFlux

void TCommandeDemanderFlux::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteCardinal(IdentTransfert);
  AFormatter->WriteCardinal(Position);
  AFormatter->WriteCardinal(TailleDemandee);
}

void TCommandeDemanderFlux::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireRequete(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(IdentTransfert));
  ExigerLecture(AFormatter->ReadCardinal(Position));
  ExigerLecture(AFormatter->ReadCardinal(TailleDemandee));
}

void TCommandeDemanderFlux::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireReponse(AFormatter, AFormat);
  EcrireOctetsComptes(AFormatter, Donnees);
}

void TCommandeDemanderFlux::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireReponse(AFormatter, AFormat);
  LireOctetsComptes(AFormatter, Donnees);
}

void TCommandeDemanderFlux::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  Donnees.clear();
  gestionnaire->DemanderFlux(IdentTransfert, Position, TailleDemandee, Donnees);
}

// ------------------------------------------------------- TCommandeEnvoyerInfosFlux

void TCommandeEnvoyerInfosFlux::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteObject(Infos.get(), AFormat);
  AFormatter->WriteInt64(Taille);
}

void TCommandeEnvoyerInfosFlux::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireRequete(AFormatter, AFormat);
  LireDescription(AFormatter, AFormat, Infos);
  ExigerLecture(AFormatter->ReadInt64(Taille));
}

void TCommandeEnvoyerInfosFlux::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireReponse(AFormatter, AFormat);
  AFormatter->WriteCardinal(IdentTransfert);
}

void TCommandeEnvoyerInfosFlux::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireReponse(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(IdentTransfert));
}

void TCommandeEnvoyerInfosFlux::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  IdentTransfert = gestionnaire->EnvoyerInfosFlux(ConnexionEmetteur(), DescriptionDe(Infos), Taille);
}

// ------------------------------------------------------------- TCommandeEnvoyerFlux

void TCommandeEnvoyerFlux::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteCardinal(IdentTransfert);
  AFormatter->WriteCardinal(Position);
  EcrireOctetsComptes(AFormatter, Donnees);
}

void TCommandeEnvoyerFlux::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireRequete(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(IdentTransfert));
  ExigerLecture(AFormatter->ReadCardinal(Position));
  LireOctetsComptes(AFormatter, Donnees);
}

void TCommandeEnvoyerFlux::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  gestionnaire->EnvoyerFlux(IdentTransfert, Position, Donnees);
}

// ---------------------------------------------- TCommandeSignalerTransfertFluxTermine

void TCommandeSignalerTransfertFluxTermine::EcrireRequete(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteCardinal(IdentTransfert);
  AFormatter->WriteBoolean(Succes);
}

void TCommandeSignalerTransfertFluxTermine::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeTransfertFlux::LireRequete(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(IdentTransfert));
  Boolean succes;
  ExigerLecture(AFormatter->ReadBoolean(succes));
  Succes = succes;
}

void TCommandeSignalerTransfertFluxTermine::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  gestionnaire->SignalerTransfertFluxTermine(IdentTransfert, Succes);
}

namespace OrdresTransfertFlux {

void DeclarerOrdresTransfertFlux() {
  TCommandeDemanderInfosFlux::GetMetaInfoClasse();
  TCommandeDemanderFlux::GetMetaInfoClasse();
  TCommandeEnvoyerInfosFlux::GetMetaInfoClasse();
  TCommandeEnvoyerFlux::GetMetaInfoClasse();
  TCommandeSignalerTransfertFluxTermine::GetMetaInfoClasse();
}

}  // namespace OrdresTransfertFlux
