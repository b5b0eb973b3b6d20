#include "services/communication/ImplServiceCP_FichierExterne.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "datacore/I_BaseTrans.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/ResultatsBase.h"
#include "foundation/CheminFichier.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/Hachage.h"
#include "foundation/TypeListe.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/FichiersSousRacine.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "services/communication/ContenusPrecedentsFichiersExternes.h"
#include "services/framework/Archetypes.h"
#include "tables/communication/ResultatFichierExterne.h"

MK_DEFINIR_CLASSE(TServiceFichierExterne, TServiceCP, nullptr)

namespace {

[[noreturn]] void LeverArticleInexistant() {
  IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseArticleInexistant()))->Lever();
  std::abort();  // Lever always raises.
}

// A service asked to write or record a content that it was not given.
[[noreturn]] void LeverContexteIncorrect() {
  IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
  std::abort();  // Lever always raises.
}

TFluxSerialisable& FluxDonne(TFluxSerialisable* AStream) {
  if (AStream == nullptr) LeverContexteIncorrect();
  return *AStream;
}

// The whole content from its first byte; the position is kept.
std::vector<uint8_t> Octets(TStream& AStream) {
  const int64_t position = AStream.GetPosition();
  std::vector<uint8_t> octets(static_cast<size_t>(AStream.GetSize()));
  AStream.SetPosition(0);
  const int32_t lus = octets.empty() ? 0 : AStream.Read(octets.data(), static_cast<int32_t>(octets.size()));
  AStream.SetPosition(position);
  if (lus != static_cast<int32_t>(octets.size())) TResultatFichierExterne::Lever(CRFEX_ErreurCopieFlux);
  return octets;
}

Chaine Checksum(TStream& AStream) { return UpperCase(Hachage::MD5EnHexa(Hachage::MD5Flux(AStream))); }

// Past that many names taken, a new file is refused rather than searched on.
constexpr uint32_t cRangNomLibreMax = 10000;

// The purge compares the stored form, whose separators may be either.
Chaine AvecAntislashs(Chaine AChemin) {
  for (Char& c : AChemin)
    if (c == u'/') c = u'\\';
  return AChemin;
}

}  // namespace

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                               TNetBase* ANetBase)
    : TServiceCP(AListe, ABase), FControleBase(ANetBase) {}

void TServiceFichierExterne::EnregistrerProxies() {
  EnregistrerLocal(IServiceFichierExterne::IID);
  EnregistrerSiAbsent(DescriptionServiceFichierExterneServeur, cMasqueTousClients);
}

bool TServiceFichierExterne::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceFichierExterne, IServiceFichierExterne, IServiceFichierExterneServeur>(this, AIID,
                                                                                                           AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

void TServiceFichierExterne::VerifierFlux(const Chaine&, TStream&) {}

Chaine TServiceFichierExterne::RepertoireRollBack() {
  return TPath::Make(ImplConfigurationFichierExterne::RepertoireProgramme(), u"_SysTransaction");
}

TXiFichierExterne& TServiceFichierExterne::Table() const { return *BaseTrv().XiFichierExterne(); }

void TServiceFichierExterne::LireFichierExistant(uint32_t ANumero, TypeFichierExterne& AFichier) const {
  if (ANumero == 0 || !Table().TryLireArticle(ANumero, AFichier)) LeverArticleInexistant();
}

Chaine TServiceFichierExterne::RacineVerifiee(uint32_t AGenre, const Chaine& ANomRelatif) const {
  const Chaine racine = Table().GetRepertoireRacine(AGenre);
  if (racine.empty() || !FichiersSousRacine::NomAdmis(ANomRelatif))
    TResultatFichierExterne::Lever(CRFEX_ErreurIndetermine, ANomRelatif);
  return racine;
}

IPtr<ITransactionBase> TServiceFichierExterne::TransactionCourante() const {
  const IPtr<INetBaseTrans> gestionnaire = Supports<INetBaseTrans>(Base()->GestionnaireTransactions());
  if (!gestionnaire) return nullptr;
  return IPtr<ITransactionBase>(gestionnaire->GetTransactionCourante());
}

bool TServiceFichierExterne::NomAccepte(uint32_t AGenre, const Chaine& ANomRelatif) const {
  TypeFichierExterne essai;
  Table().InitialiserArticle(essai);
  essai.Genre = AGenre;
  essai.CheminRelatif = ANomRelatif;
  return Table().HooksRefusantCreation(&essai).empty();
}

Chaine TServiceFichierExterne::NomLibre(uint32_t AGenre, const Chaine& ANomRelatif) const {
  const Chaine racine = RacineVerifiee(AGenre, ANomRelatif);
  if (!FichiersSousRacine::Existe(racine, ANomRelatif) || !NomAccepte(AGenre, ANomRelatif)) return ANomRelatif;
  const size_t separateur = ANomRelatif.find_last_of(u"/\\");
  const size_t debutDernier = separateur == Chaine::npos ? 0 : separateur + 1;
  size_t point = ANomRelatif.rfind(u'.');
  // A leading dot names the file rather than starting its extension.
  if (point == Chaine::npos || point <= debutDernier) point = ANomRelatif.size();
  const Chaine debut = ANomRelatif.substr(0, point);
  const Chaine extension = ANomRelatif.substr(point);
  for (uint32_t rang = 2; rang <= cRangNomLibreMax; ++rang) {
    const Chaine nom = debut + u" (" + UIntToStr(rang) + u")" + extension;
    if (!FichiersSousRacine::Existe(racine, nom) && NomAccepte(AGenre, nom)) return nom;
  }
  TResultatFichierExterne::Lever(CRFEX_ErreurIndetermine, ANomRelatif);
}

void TServiceFichierExterne::EcrireFichierPhysique(uint32_t AGenre, const Chaine& ANomRelatif, TStream& AStream,
                                                   ITransactionBase* ATransaction) const {
  const Chaine racine = RacineVerifiee(AGenre, ANomRelatif);
  Chaine repertoire;
  if (!FichiersSousRacine::CreerRepertoiresDuFichier(racine, ANomRelatif, repertoire))
    TResultatFichierExterne::Lever(CRFEX_ErreurCreationRepertoire, repertoire);
  const std::vector<uint8_t> octets = Octets(AStream);
  // What lies there now, to put back when this write or a later step of
  // the transaction fails. A link or a folder in the file's place refuses
  // the write below and is left alone; a file that cannot be read is
  // written without a way back, as before.
  std::vector<uint8_t> precedent;
  const bool existait = FichiersSousRacine::Existe(racine, ANomRelatif);
  const bool remettable = !existait || FichiersSousRacine::LireFichier(racine, ANomRelatif, precedent);
  if (!FichiersSousRacine::EcrireFichier(racine, ANomRelatif, octets.data(), octets.size())) {
    const int32_t erreur = GetLastError();
    // A write cut short (a full disk) has already emptied the file.
    if (remettable) TContenusPrecedentsFichiersExternes::Remettre(racine, ANomRelatif, existait, precedent);
    throw EFCreateError(
        Format(LoadResString(rsErreurCreationFichier), {TPath::Make(racine, ANomRelatif), SysErrorMessage(erreur)}));
  }
  if (remettable && ATransaction != nullptr)
    TContenusPrecedentsFichiersExternes::De(*ATransaction).Noter(racine, ANomRelatif, existait, std::move(precedent));
}

bool TServiceFichierExterne::SupprimerFichierDuDisque(uint32_t AGenre, const Chaine& ANomRelatif) const {
  const Chaine racine = Table().GetRepertoireRacine(AGenre);
  return !racine.empty() && FichiersSousRacine::Supprimer(racine, ANomRelatif);
}

std::unique_ptr<TFluxSerialisable> TServiceFichierExterne::LireFluxPourRollBack(uint32_t ANumero) {
  std::unique_ptr<TFluxSerialisable> contenu;
  if (FControleBase != nullptr && FControleBase->GetEnregistrementModifications()) return contenu;
  try {
    Table().GetStreamFichier(ANumero, contenu);
  } catch (const Exception&) {
    // A file that is missing, unreadable or unlike its row has no previous
    // content worth putting back.
    contenu.reset();
  }
  return contenu;
}

void TServiceFichierExterne::SauverInformationRollBack(uint32_t AIdent, TFluxSerialisable* AContenu) {
  if (AContenu == nullptr) return;
  const Chaine repertoire = RepertoireRollBack();
  if (!CreerRepertoires(repertoire)) return;
  try {
    const std::vector<uint8_t> octets = Octets(*AContenu);
    // Created only when absent: the content staged first since the last
    // clearing is the one a rollback must put back.
    FichiersSousRacine::EcrireFichier(repertoire, UIntToStr(AIdent), octets.data(), octets.size(), true);
  } catch (const Exception&) {
    // The change stands without a copy, as one whose previous content could
    // not be read does.
  }
}

void TServiceFichierExterne::CreerFichier(const Chaine& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                                          uint32_t& ANumeroCree) {
  TFluxSerialisable& flux = FluxDonne(AStream);
  RacineVerifiee(AGenre, ANomFichierRelatif);
  VerifierFlux(ANomFichierRelatif, flux);
  const Chaine nom = NomLibre(AGenre, ANomFichierRelatif);
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  try {
    CreerEnregistrement(nom, AGenre, flux.GetSize(), Checksum(flux), ANumeroCree);
    EcrireFichierPhysique(AGenre, nom, flux, transaction.get());
    transaction->Valider();
  } catch (...) {
    transaction->Annuler();
    throw;
  }
}

void TServiceFichierExterne::CreerEnregistrement(const Chaine& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                                 const Chaine& ACheckSum, uint32_t& ANumeroCree) {
  if (!FichiersSousRacine::NomAdmis(ANomFichierRelatif))
    TResultatFichierExterne::Lever(CRFEX_ErreurIndetermine, ANomFichierRelatif);
  ANumeroCree = CreationInitialisee(Table(), [&](TypeFichierExterne& AFichier) {
    AFichier.Genre = AGenre;
    AFichier.CheminRelatif = ANomFichierRelatif;
    AFichier.Taille = ATaille;
    AFichier.Checksum = ACheckSum;
  });
}

void TServiceFichierExterne::CreerEnregistrementFichier(const Chaine& ANomFichierRelatif, uint32_t AGenre,
                                                        TFluxSerialisable* AStream, uint32_t& ANumeroCree) {
  const Chaine racine = RacineVerifiee(AGenre, ANomFichierRelatif);
  if (!FichiersSousRacine::Existe(racine, ANomFichierRelatif)) return;
  TFluxSerialisable& flux = FluxDonne(AStream);
  VerifierFlux(ANomFichierRelatif, flux);
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  try {
    CreerEnregistrement(ANomFichierRelatif, AGenre, flux.GetSize(), Checksum(flux), ANumeroCree);
    transaction->Valider();
  } catch (...) {
    transaction->Annuler();
    throw;
  }
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t ANumeroFichierExterne, const Chaine& ANomFichierRelatif) {
  TypeFichierExterne fichier;
  LireFichierExistant(ANumeroFichierExterne, fichier);
  RacineVerifiee(fichier.Genre, ANomFichierRelatif);
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  std::unique_ptr<TFluxSerialisable> precedent = LireFluxPourRollBack(ANumeroFichierExterne);
  const Chaine ancien = fichier.CheminRelatif;
  try {
    fichier.CheminRelatif = ANomFichierRelatif;
    Ecriture(Table(), ANumeroFichierExterne, fichier);
  } catch (...) {
    transaction->Annuler();
    throw;
  }
  if (!RenommerFichierPhysique(ancien, ANomFichierRelatif, fichier.Genre)) {
    transaction->Annuler();
    TResultatFichierExterne::Lever(CRFEX_ErreurRenommageFichierPhysique);
  }
  transaction->Valider();
  SauverInformationRollBack(fichier.Ident, precedent.get());
}

void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                                             bool AFichierPhysiqueSeulement) {
  TypeFichierExterne fichier;
  LireFichierExistant(ANumeroFichierExterne, fichier);
  TFluxSerialisable& flux = FluxDonne(AStream);
  RacineVerifiee(fichier.Genre, fichier.CheminRelatif);
  VerifierFlux(fichier.CheminRelatif, flux);
  if (AFichierPhysiqueSeulement) {
    // No row changes, so no transaction of its own: the content is undone
    // with the caller's, when there is one (none while the base is read).
    EcrireFichierPhysique(fichier.Genre, fichier.CheminRelatif, flux, TransactionCourante().get());
    return;
  }
  std::unique_ptr<TFluxSerialisable> precedent = LireFluxPourRollBack(ANumeroFichierExterne);
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  try {
    EcrireFichierPhysique(fichier.Genre, fichier.CheminRelatif, flux, transaction.get());
    fichier.Taille = flux.GetSize();
    fichier.Checksum = Checksum(flux);
    Ecriture(Table(), ANumeroFichierExterne, fichier);
  } catch (...) {
    transaction->Annuler();
    throw;
  }
  transaction->Valider();
  SauverInformationRollBack(fichier.Ident, precedent.get());
}

bool TServiceFichierExterne::ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) {
  TypeFichierExterne fichier;
  if (AStream == nullptr || ANumeroFichierExterne == 0 || !Table().TryLireArticle(ANumeroFichierExterne, fichier))
    LeverArticleInexistant();
  fichier.Taille = AStream->GetSize();
  fichier.Checksum = Checksum(*AStream);
  Ecriture(Table(), ANumeroFichierExterne, fichier);
  return true;
}

bool TServiceFichierExterne::RenommerFichierPhysique(const Chaine& AAncienFichierRelatif,
                                                     const Chaine& ANouveauFichierRelatif, uint32_t AGenre) {
  const Chaine racine = Table().GetRepertoireRacine(AGenre);
  return !racine.empty() && FichiersSousRacine::Renommer(racine, AAncienFichierRelatif, ANouveauFichierRelatif);
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) {
  TypeFichierExterne fichier;
  if (ANumeroFichierExterne == 0 || !Table().TryLireArticle(ANumeroFichierExterne, fichier)) return;
  fichier.Taille = 0;
  fichier.Checksum.clear();
  Ecriture(Table(), ANumeroFichierExterne, fichier);
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) {
  TypeFichierExterne fichier;
  LireFichierExistant(ANumeroFichierExterne, fichier);
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  std::unique_ptr<TFluxSerialisable> precedent = LireFluxPourRollBack(ANumeroFichierExterne);
  if (!SupprimerFichierDuDisque(fichier.Genre, fichier.CheminRelatif)) {
    // A name refused under the root has no file there to keep.
    const Chaine racine = Table().GetRepertoireRacine(fichier.Genre);
    const bool resteUnFichier = !racine.empty() && FichiersSousRacine::NomAdmis(fichier.CheminRelatif) &&
                                FichiersSousRacine::Existe(racine, fichier.CheminRelatif);
    if (!AAccepteFichierPhysiqueAbsent || resteUnFichier) {
      transaction->Annuler();
      TResultatFichierExterne::Lever(CRFEX_ErreurSuppressionFichierPhysique);
    }
  }
  transaction->Valider();
  SauverInformationRollBack(fichier.Ident, precedent.get());
  precedent.reset();
  TServiceLocal::Suppression(Table(), ANumeroFichierExterne, Controle::Aucun);
}

bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) {
  TypeFichierExterne fichier;
  if (ANumeroFichierExterne == 0 || !Table().TryLireArticle(ANumeroFichierExterne, fichier)) return false;
  return SupprimerFichierDuDisque(fichier.Genre, fichier.CheminRelatif);
}

void TServiceFichierExterne::SupprimerArticle(uint32_t ANumeroFichierExterne) {
  if (ANumeroFichierExterne == 0 || !Table().ArticleExiste(ANumeroFichierExterne)) LeverArticleInexistant();
  TServiceLocal::Suppression(Table(), ANumeroFichierExterne, Controle::Aucun);
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  for (const auto& [genre, infos] : Table().GetGenres()) {
    if (infos == nullptr || !infos->FOptions.Contient(OGFEX_ASynchroniser) ||
        !infos->FOptions.Contient(OGFEX_SuppressionFichiersObsoletes))
      continue;
    const Chaine racine = Table().GetRepertoireRacine(genre);
    if (racine.empty()) continue;
    TypeListeCardinal numeros;
    Table().GetFichiersDeGenre(genre, numeros);
    std::set<Chaine> chemins;
    for (int32_t i = 0; i < numeros.Count(); ++i)
      chemins.insert(AvecAntislashs(Table().GetChemin(numeros.Element(i), false)));
    FichiersSousRacine::Purger(racine, [&](const Chaine& ARelatif) { return chemins.count(ARelatif) != 0; });
  }
}

void TServiceFichierExterne::SupprimerRollBackInformations() {
  const Chaine repertoire = RepertoireRollBack();
  if (TPath::Exists(repertoire)) FichiersSousRacine::Vider(repertoire);
}

void TServiceFichierExterne::RollBack() {
  const Chaine repertoire = RepertoireRollBack();
  if (!TPath::Exists(repertoire)) return;
  std::vector<Chaine> noms;
  FichiersSousRacine::ListerFichiers(repertoire, noms);
  for (const Chaine& nom : noms) {
    int64_t ident = 0;
    if (!TryStrToInt64(nom, ident) || ident <= 0 || ident > UINT32_MAX) continue;
    const uint32_t numero = Table().GetNumeroDIdent(static_cast<uint32_t>(ident));
    if (numero == 0) continue;
    std::vector<uint8_t> octets;
    if (!FichiersSousRacine::LireFichier(repertoire, nom, octets)) continue;
    try {
      TFluxSerialisable contenu;
      if (!octets.empty()) contenu.Write(octets.data(), static_cast<int32_t>(octets.size()));
      contenu.SetPosition(0);
      ModifierFichier(numero, &contenu, true);
    } catch (const Exception&) {
      // One content that cannot be put back does not keep the others.
    }
  }
  SupprimerRollBackInformations();
}

void TServiceFichierExterne::GetStreamFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) {
  AStream = nullptr;
  std::unique_ptr<TFluxSerialisable> flux;
  Table().GetStreamFichier(ANumeroFichierExterne, flux);
  AStream = flux.release();
}

void TServiceFichierExterne::GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) {
  GetStreamFichier(ANumeroFichierExterne, AStream);
}
