#include "link/OrdresBaseUtilisateurs.h"

#include "datacore/ComportementCS.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "foundation/Cryptage.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/MetaInfo.h"
#include "foundation/RessourcesFondation.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/MkClientServeur.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/communication/TableCP_LiveEdu.h"

MK_DEFINIR_SERIALIZABLE(TCommandeReseauBaseUtilisateurs, TCommandeReseau)
MK_DEFINIR_SERIALIZABLE(TCommandeRecupererBaseUtilisateurs, TCommandeReseauBaseUtilisateurs)
MK_DEFINIR_SERIALIZABLE(TOrdreModificationBaseUtilisateurs, TCommandeReseau)
MK_DEFINIR_SERIALIZABLE(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs)
MK_DEFINIR_SERIALIZABLE(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs)
MK_DEFINIR_SERIALIZABLE(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs)
MK_DEFINIR_SERIALIZABLE(TOrdreModificationProfilServeur, TOrdreModificationBaseUtilisateurs)

namespace {

// The bytes a formatter still has to read.
int64_t OctetsRestantsOrdre(IFormatter* AFormatter) {
  TStream* flux = AFormatter->GetStream();
  return flux != nullptr ? flux->GetSize() - flux->GetPosition() : 0;
}

uint8_t LireOctetOrdre(IFormatter* AFormatter) {
  uint8_t valeur = 0;
  AFormatter->ReadByte(valeur);
  return valeur;
}

uint32_t LireCardinalOrdre(IFormatter* AFormatter) {
  uint32_t valeur = 0;
  AFormatter->ReadCardinal(valeur);
  return valeur;
}

Chaine LireChaineOrdre(IFormatter* AFormatter) {
  Chaine valeur;
  AFormatter->ReadString(valeur);
  return valeur;
}

// A login or password sent as its hexadecimal digits, exactly two per byte:
// anything else refuses the order, as a value out of its range does.
void LireHexaOrdre(IFormatter* AFormatter, uint8_t* AValeur, int32_t ATaille) {
  if (!Cryptage::TryHexaEnBinaire(LireChaineOrdre(AFormatter), AValeur, ATaille))
    throw EExceptionLectureStream(NouvelleErreur(LoadResString(rsValeurHexadecimaleIncorrecte)));
}

// The ident of article ANumero of ATable, 0 when there is none.
uint32_t IdentOrdre(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable != nullptr && ANumero != 0 ? ATable->GetIdentDeNumero(ANumero) : 0;
}

// The number of the article of ident AIdent in ATable, 0 when there is none.
uint32_t NumeroOrdre(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable != nullptr && AIdent != 0 ? ATable->GetNumeroDIdent(AIdent) : 0;
}

}  // namespace

// ------------------------------------------------------------ retrieval

TCommandeReseauBaseUtilisateurs::TCommandeReseauBaseUtilisateurs(bool ALiberationAuto)
    : TCommandeReseau(ALiberationAuto) {}

IPtr<IInterlocuteur> TCommandeReseauBaseUtilisateurs::InterlocuteurBaseUtilisateurs() {
  IPtr<IInterlocuteur> interlocuteur;
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->GetInterlocuteur(8, interlocuteur);
  return interlocuteur;
}

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(bool ALiberationAuto)
    : TCommandeReseauBaseUtilisateurs(ALiberationAuto), FFlux(std::make_unique<TBytesStream>()) {
  FAvecReponse = true;
}

TCommandeRecupererBaseUtilisateurs::~TCommandeRecupererBaseUtilisateurs() = default;

TCommandeRecupererBaseUtilisateurs* TCommandeRecupererBaseUtilisateurs::Creer(bool AComplet) {
  auto* ordre = new TCommandeRecupererBaseUtilisateurs(false);
  ordre->FComplet = AComplet;
  const IPtr<IInterlocuteur> interlocuteur = InterlocuteurBaseUtilisateurs();
  ordre->SetInterlocuteur(interlocuteur.get());
  return ordre;
}

TBytesStream* TCommandeRecupererBaseUtilisateurs::Flux() {
  if (!FFlux) FFlux = std::make_unique<TBytesStream>();
  return FFlux.get();
}

void TCommandeRecupererBaseUtilisateurs::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteByte(FComplet ? 1 : 0);
}

void TCommandeRecupererBaseUtilisateurs::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::LireRequete(AFormatter, AFormat);
  FComplet = LireOctetOrdre(AFormatter) != 0;
}

void TCommandeRecupererBaseUtilisateurs::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::EcrireReponse(AFormatter, AFormat);
  AFormatter->WriteByte(FComplet ? 1 : 0);
  const std::vector<uint8_t> octets = Flux()->Bytes();
  AFormatter->WriteLongInt(static_cast<int32_t>(octets.size()));
  if (!octets.empty()) AFormatter->WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TCommandeRecupererBaseUtilisateurs::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::LireReponse(AFormatter, AFormat);
  FComplet = LireOctetOrdre(AFormatter) != 0;
  int32_t taille = 0;
  AFormatter->ReadLongInt(taille);
  if (taille < 0 || taille > OctetsRestantsOrdre(AFormatter))
    throw EExceptionLectureStream(NouvelleErreur(Format(u"Taille de flux invalide : %d", {taille})));
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  if (taille > 0 && AFormatter->ReadBuffer(octets.data(), taille) != taille)
    throw EExceptionLectureStream(NouvelleErreur(u"Erreur de lecture du flux"));
  FFlux = std::make_unique<TBytesStream>(octets);
}

void TCommandeRecupererBaseUtilisateurs::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TGestionBaseUtilisateurs* gestion = I_GestionBaseUtilisateurs::GestionnaireBaseUtilisateurs();
  if (gestion == nullptr) return;
  FFlux = std::make_unique<TBytesStream>();
  gestion->EcrireDansFlux(FFlux.get(), FComplet);
}

void TCommandeRecupererBaseUtilisateurs::TraiterReponse(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TGestionBaseUtilisateurs* gestion = I_GestionBaseUtilisateurs::GestionnaireBaseUtilisateurs();
  if (gestion == nullptr) return;
  gestion->LireDepuisFlux(Flux(), FComplet);
}

bool TCommandeRecupererBaseUtilisateurs::RecupererBaseUtilisateurs(bool AComplet) {
  TGestionBaseUtilisateurs* gestion = I_GestionBaseUtilisateurs::GestionnaireBaseUtilisateurs();
  if (gestion == nullptr) return false;
  try {
    if (AComplet) {
      gestion->Liberer();
      gestion->Instancier();
    }
    std::unique_ptr<TCommandeRecupererBaseUtilisateurs> ordre(Creer(AComplet));
    if (!ordre->GetInterlocuteur()) return false;
    IPtr<IResultat> resultat;
    ordre->Envoyer(TComportementSynchrone::Classe(), 2, resultat);
    if (resultat && resultat->EstErreur()) return false;
    IPtr<IResultat> chargement;
    ordre->TraiterReponse(chargement);
    return true;
  } catch (...) {
    return false;
  }
}

// ------------------------------------------------------------ changes

TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(bool ALiberationAuto)
    : TCommandeReseau(ALiberationAuto) {}

void TOrdreModificationBaseUtilisateurs::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteInteger(Genre);
  AFormatter->WriteCardinal(Ident);
  if (Genre != 2) EcrireArticle(AFormatter);
}

void TOrdreModificationBaseUtilisateurs::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::LireRequete(AFormatter, AFormat);
  int32_t genre = 0;
  AFormatter->ReadInteger(genre);
  Genre = static_cast<uint8_t>(genre);
  AFormatter->ReadCardinal(Ident);
  if (Genre != 2) LireArticle(AFormatter);
}

void TOrdreModificationBaseUtilisateurs::EcrireArticle(IFormatter*) {}
void TOrdreModificationBaseUtilisateurs::LireArticle(IFormatter*) {}
Chaine TOrdreModificationBaseUtilisateurs::NomTable() const { return Chaine(); }
TXiClientServeur_* TOrdreModificationBaseUtilisateurs::Table() const { return nullptr; }
void* TOrdreModificationBaseUtilisateurs::Article() { return nullptr; }
uint8_t TOrdreModificationBaseUtilisateurs::ListeNotifications() const { return NBU_Utilisateurs; }

void TOrdreModificationBaseUtilisateurs::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  const IPtr<IGestionBaseUtilisateurs> gestion = I_GestionBaseUtilisateurs::GestionBaseUtilisateurs();
  TNetBaseUtilisateurs* netBase = gestion ? gestion->GetNetBaseUtilisateurs() : nullptr;
  if (netBase == nullptr) return;
  TNetXi* netXi = netBase->GetNetXiParNom(NomTable());
  TXiClientServeur_* table = Table();
  if (netXi == nullptr || table == nullptr) return;
  void* article = Article();
  uint32_t numero = Genre == 0 ? 0 : NumeroOrdre(table, Ident);
  const uint8_t annonce = Genre <= 2 ? Genre : 0;
  netXi->AvantModificationArticle(annonce, numero, article);
  const auto liste = static_cast<TypeNotificationsBaseUtilisateurs>(ListeNotifications());
  switch (Genre) {
    case 0:
      table->EcrireIdent(article, Ident);
      numero = table->TXiCourant::Creer(article);
      if (numero > 0) NotificationsBaseUtilisateurs::Notifier(liste, 0, Ident, table);
      break;
    case 1:
      if (numero > 0) {
        table->EcrireIdent(article, Ident);
        if (table->TXiCourant::Modifier(numero, article)) NotificationsBaseUtilisateurs::Notifier(liste, 1, Ident, table);
      }
      break;
    case 2:
      if (numero > 0 && table->TXiCourant::Supprimer(numero))
        NotificationsBaseUtilisateurs::Notifier(liste, 2, Ident, table);
      break;
    default:
      break;
  }
  netXi->ApresModificationArticle(annonce, numero);
}

// ---- users

TXiClientServeur_* TOrdreModificationUtilisateur::Table() const { return I_GestionBaseUtilisateurs::TableUtilisateurs(); }
uint8_t TOrdreModificationUtilisateur::ListeNotifications() const { return NBU_Utilisateurs; }

void TOrdreModificationUtilisateur::EcrireArticle(IFormatter* AFormatter) {
  const TypeUtilisateur& u = Utilisateur;
  AFormatter->WriteCardinal(u.Ident);
  AFormatter->WriteString(u.NomUtilisateur);
  AFormatter->WriteString(u.LoginUtilisateur.EnHexa());
  AFormatter->WriteString(u.MotDePasse.EnHexa());
  AFormatter->WriteByte(u.MDPModifiable ? 1 : 0);
  AFormatter->WriteByte(u.AdminPotentiel ? 1 : 0);
  AFormatter->WriteInteger(u.GenreUtilisateur);
  AFormatter->WriteString(u.Email);
  AFormatter->WriteString(u.IdentifiantLDAP);
  AFormatter->WriteCardinal(IdentOrdre(I_GestionBaseUtilisateurs::TableLiveEdu(), u.NumeroLiveEdu));
}

void TOrdreModificationUtilisateur::LireArticle(IFormatter* AFormatter) {
  TypeUtilisateur& u = Utilisateur;
  u.Ident = LireCardinalOrdre(AFormatter);
  u.NomUtilisateur = LireChaineOrdre(AFormatter);
  LireHexaOrdre(AFormatter, u.LoginUtilisateur.FValeurCryptee, sizeof u.LoginUtilisateur.FValeurCryptee);
  LireHexaOrdre(AFormatter, u.MotDePasse.FValeurCryptee, sizeof u.MotDePasse.FValeurCryptee);
  u.MDPModifiable = LireOctetOrdre(AFormatter) != 0;
  u.AdminPotentiel = LireOctetOrdre(AFormatter) != 0;
  int32_t genre = 0;
  AFormatter->ReadInteger(genre);
  if (genre < GU_SuperUtilisateur || genre > GU_Standard)
    throw EExceptionLectureStream(NouvelleErreur(Format(u"Valeur hors limites : %d", {genre})));
  u.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(genre);
  u.Email = LireChaineOrdre(AFormatter);
  u.IdentifiantLDAP = LireChaineOrdre(AFormatter);
  u.NumeroLiveEdu = NumeroOrdre(I_GestionBaseUtilisateurs::TableLiveEdu(), LireCardinalOrdre(AFormatter));
}

// ---- groups

TXiClientServeur_* TOrdreModificationGroupeUtilisateurs::Table() const {
  return I_GestionBaseUtilisateurs::TableGroupesUtilisateurs();
}
uint8_t TOrdreModificationGroupeUtilisateurs::ListeNotifications() const { return NBU_Groupes; }

void TOrdreModificationGroupeUtilisateurs::EcrireArticle(IFormatter* AFormatter) {
  AFormatter->WriteCardinal(Groupe.Ident);
  AFormatter->WriteString(Groupe.Nom);
  AFormatter->WriteInteger(Groupe.Autorisations);
  AFormatter->Write(&Groupe.Droits, &TypeInfo_TypeDroitsGroupeUtilisateurs);
  AFormatter->WriteByte(Groupe.DeconnexionAuto ? 1 : 0);
  AFormatter->WriteCardinal(Groupe.DelaiDeconnexion);
}

void TOrdreModificationGroupeUtilisateurs::LireArticle(IFormatter* AFormatter) {
  Groupe.Ident = LireCardinalOrdre(AFormatter);
  Groupe.Nom = LireChaineOrdre(AFormatter);
  int32_t autorisations = 0;
  AFormatter->ReadInteger(autorisations);
  if (autorisations < GA_Admin || autorisations > GA_Consult)
    throw EExceptionLectureStream(NouvelleErreur(Format(u"Valeur hors limites : %d", {autorisations})));
  Groupe.Autorisations = static_cast<TypeGenreAutorisation>(autorisations);
  AFormatter->Read(&Groupe.Droits, &TypeInfo_TypeDroitsGroupeUtilisateurs);
  Groupe.DeconnexionAuto = LireOctetOrdre(AFormatter) != 0;
  Groupe.DelaiDeconnexion = LireCardinalOrdre(AFormatter);
}

// ---- assignments

TXiClientServeur_* TOrdreModificationAffectationUtilisateur::Table() const {
  return I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs();
}
uint8_t TOrdreModificationAffectationUtilisateur::ListeNotifications() const { return NBU_Affectations; }

void TOrdreModificationAffectationUtilisateur::EcrireArticle(IFormatter* AFormatter) {
  AFormatter->WriteCardinal(Affectation.Ident);
  AFormatter->WriteCardinal(IdentOrdre(I_GestionBaseUtilisateurs::TableProfilsServeur(), Affectation.NumeroProfilServeur));
  AFormatter->WriteCardinal(
      IdentOrdre(I_GestionBaseUtilisateurs::TableGroupesUtilisateurs(), Affectation.NumeroGroupeUtilisateurs));
  AFormatter->WriteCardinal(IdentOrdre(I_GestionBaseUtilisateurs::TableUtilisateurs(), Affectation.NumeroUtilisateur));
}

void TOrdreModificationAffectationUtilisateur::LireArticle(IFormatter* AFormatter) {
  Affectation.Ident = LireCardinalOrdre(AFormatter);
  Affectation.NumeroProfilServeur = NumeroOrdre(I_GestionBaseUtilisateurs::TableProfilsServeur(), LireCardinalOrdre(AFormatter));
  Affectation.NumeroGroupeUtilisateurs =
      NumeroOrdre(I_GestionBaseUtilisateurs::TableGroupesUtilisateurs(), LireCardinalOrdre(AFormatter));
  Affectation.NumeroUtilisateur = NumeroOrdre(I_GestionBaseUtilisateurs::TableUtilisateurs(), LireCardinalOrdre(AFormatter));
}

// ---- server profiles

TXiClientServeur_* TOrdreModificationProfilServeur::Table() const {
  return I_GestionBaseUtilisateurs::TableProfilsServeur();
}
uint8_t TOrdreModificationProfilServeur::ListeNotifications() const { return NBU_Profils; }

void TOrdreModificationProfilServeur::EcrireArticle(IFormatter* AFormatter) {
  const TypeProfilServeur& p = Profil;
  AFormatter->WriteCardinal(p.Ident);
  AFormatter->WriteString(p.Nom);
  AFormatter->WriteString(p.PortTcpEcoute);
  AFormatter->WriteString(p.BaseAssociee);
  AFormatter->WriteString(p.PosteHote);
  AFormatter->WriteInteger(static_cast<int32_t>(p.AdresseHote.sin_addr));
  AFormatter->WriteWord(p.AdresseHote.sin_port);
  AFormatter->WriteByte(p.Charge ? 1 : 0);
  AFormatter->WriteByte(p.EnService ? 1 : 0);
  AFormatter->WriteByte(p.Iconifier ? 1 : 0);
  AFormatter->WriteByte(p.DemarrerEnService ? 1 : 0);
  AFormatter->WriteDateTime(p.HeureActivation);
}

void TOrdreModificationProfilServeur::LireArticle(IFormatter* AFormatter) {
  TypeProfilServeur& p = Profil;
  p.Ident = LireCardinalOrdre(AFormatter);
  p.Nom = LireChaineOrdre(AFormatter);
  p.PortTcpEcoute = LireChaineOrdre(AFormatter);
  p.BaseAssociee = LireChaineOrdre(AFormatter);
  p.PosteHote = LireChaineOrdre(AFormatter);
  int32_t adresse = 0;
  AFormatter->ReadInteger(adresse);
  p.AdresseHote = TSockAddrIn{};
  p.AdresseHote.sin_family = 2;
  p.AdresseHote.sin_addr = static_cast<uint32_t>(adresse);
  AFormatter->ReadWord(p.AdresseHote.sin_port);
  p.Charge = LireOctetOrdre(AFormatter) != 0;
  p.EnService = LireOctetOrdre(AFormatter) != 0;
  p.Iconifier = LireOctetOrdre(AFormatter) != 0;
  p.DemarrerEnService = LireOctetOrdre(AFormatter) != 0;
  AFormatter->ReadDateTime(p.HeureActivation);
}

void DeclarerOrdresBaseUtilisateurs() {
  TCommandeRecupererBaseUtilisateurs::GetMetaInfoClasse();
  TOrdreModificationUtilisateur::GetMetaInfoClasse();
  TOrdreModificationGroupeUtilisateurs::GetMetaInfoClasse();
  TOrdreModificationAffectationUtilisateur::GetMetaInfoClasse();
  TOrdreModificationProfilServeur::GetMetaInfoClasse();
}
