#include "link/InfosFluxNetBase.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "link/RessourcesTransfertFlux.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_OBJET_SERIALISABLE(TInfosProductionFluxNetBase, TInfosFlux)
MK_DEFINIR_OBJET_SERIALISABLE(TInfosFluxNetBaseProduit, TInfosFlux)
MK_DEFINIR_OBJET_SERIALISABLE(TInfosFluxParametresUtilisateur, TInfosFlux)

// ------------------------------------------------------ TInfosProductionFluxNetBase

TInfosProductionFluxNetBase::TInfosProductionFluxNetBase(bool ALiberationAuto) : TInfosFlux(ALiberationAuto, false) {}

TInfosProductionFluxNetBase::TInfosProductionFluxNetBase(const std::vector<uint8_t>& AEmpreintes,
                                                         const std::vector<Chaine>& ANoms)
    : TInfosFlux(true, false), Empreintes(AEmpreintes), Noms(ANoms) {}

void TInfosProductionFluxNetBase::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->WriteInteger(static_cast<int32_t>(Empreintes.size()));
  if (!Empreintes.empty()) AFormatter->WriteBuffer(Empreintes.data(), static_cast<int32_t>(Empreintes.size()));
  AFormatter->WriteInteger(static_cast<int32_t>(Noms.size()));
  for (const Chaine& nom : Noms) AFormatter->WriteString(nom);
}

void TInfosProductionFluxNetBase::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  VerifierNombreElementsLu(AFormatter, nombre, 1);
  std::vector<uint8_t> empreintes(static_cast<size_t>(nombre));
  if (nombre > 0) ExigerLecture(AFormatter->ReadBuffer(empreintes.data(), nombre));
  ExigerLecture(AFormatter->ReadInteger(nombre));
  VerifierNombreElementsLu(AFormatter, nombre, 4);
  std::vector<Chaine> noms(static_cast<size_t>(nombre));
  for (Chaine& nom : noms) ExigerLecture(AFormatter->ReadString(nom));
  Empreintes = std::move(empreintes);
  Noms = std::move(noms);
}

void TInfosProductionFluxNetBase::GetTexteTransfert(Chaine& ATexte) { ATexte = InfosFlux::TexteTransfertBase(); }

// --------------------------------------------------------- TInfosFluxNetBaseProduit

TInfosFluxNetBaseProduit::TInfosFluxNetBaseProduit(bool ALiberationAuto) : TInfosFlux(ALiberationAuto, false) {}

TInfosFluxNetBaseProduit::TInfosFluxNetBaseProduit(const Chaine& ANomBase, bool AFluxPartiel)
    : TInfosFlux(true, false), NomBase(ANomBase), FluxPartiel(AFluxPartiel) {}

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(NomBase);
  AFormatter->WriteBoolean(FluxPartiel);
}

void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  Chaine nom;
  ExigerLecture(AFormatter->ReadString(nom));
  Boolean partiel;
  ExigerLecture(AFormatter->ReadBoolean(partiel));
  NomBase = std::move(nom);
  FluxPartiel = partiel;
}

// -------------------------------------------------- TInfosFluxParametresUtilisateur

TInfosFluxParametresUtilisateur::TInfosFluxParametresUtilisateur(bool ALiberationAuto)
    : TInfosFlux(ALiberationAuto, false) {}

TInfosFluxParametresUtilisateur::TInfosFluxParametresUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                                 uint32_t AIdentEtendu,
                                                                 TypeGenreBaseDemandee AGenreBaseDemandee,
                                                                 const Chaine& AIdentifiantBase)
    : TInfosFlux(true, false),
      GenreUtilisateur(AGenreUtilisateur),
      IdentUtilisateur(AIdentUtilisateur),
      IdentEtendu(AIdentEtendu),
      GenreBaseDemandee(AGenreBaseDemandee),
      IdentifiantBase(AIdentifiantBase) {}

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  if (GenreBaseDemandee > GBD_BaseSauvegarde) throw ERangeError(LoadResString(rsErreurEcritureFlux));
  AFormatter->WriteByte(GenreUtilisateur);
  AFormatter->WriteCardinal(IdentUtilisateur);
  AFormatter->WriteCardinal(IdentEtendu);
  AFormatter->WriteCardinal(GenreBaseDemandee);
  AFormatter->WriteString(IdentifiantBase);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  uint8_t genre = 0;
  uint32_t ident = 0, identEtendu = 0, genreBase = 0;
  Chaine identifiant;
  ExigerLecture(AFormatter->ReadByte(genre));
  ExigerLecture(AFormatter->ReadCardinal(ident));
  ExigerLecture(AFormatter->ReadCardinal(identEtendu));
  ExigerLecture(AFormatter->ReadCardinal(genreBase));
  if (genreBase > GBD_BaseSauvegarde) throw ERangeError(LoadResString(rsErreurLectureFlux));
  ExigerLecture(AFormatter->ReadString(identifiant));
  GenreUtilisateur = genre;
  IdentUtilisateur = ident;
  IdentEtendu = identEtendu;
  GenreBaseDemandee = static_cast<TypeGenreBaseDemandee>(genreBase);
  IdentifiantBase = std::move(identifiant);
}

void TInfosFluxParametresUtilisateur::GetTexteTransfert(Chaine& ATexte) {
  ATexte = LoadResString(rsLienTransfertFluxEnCoursParametres);
}

namespace InfosFluxNetBase {

void DeclarerInfosFluxNetBase() {
  InfosFlux::DeclarerInfosFlux();
  TInfosProductionFluxNetBase::GetMetaInfoClasse();
  TInfosExploitationFluxNetBase::GetMetaInfoClasse();
  TInfosFluxNetBaseProduit::GetMetaInfoClasse();
  TInfosFluxParametresUtilisateur::GetMetaInfoClasse();
}

}  // namespace InfosFluxNetBase
