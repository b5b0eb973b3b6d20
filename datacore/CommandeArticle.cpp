#include "datacore/CommandeArticle.h"

#include "datacore/AliasFichierCommandes.h"
#include "datacore/FormesCommandeModification.h"
#include "datacore/NetParametresBase.h"
#include "datacore/NetXi.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "platform/Encodage.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

using FormesCommandeModification::VerifierEcriture;
using FormesCommandeModification::VerifierLecture;

namespace {

TEncoding* EncodageDe(IFormatter* AFormatter) {
  TEncoding* encodage = AFormatter->GetEncoding();
  return encodage != nullptr ? encodage : TEncoding::UTF8();
}

}  // namespace

// ----------------------------------------------------------- TArticleNetXiSerialise

MK_DEFINIR_OBJET_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable)

TArticleNetXiSerialise::TArticleNetXiSerialise(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumero)
    : TObjetSerialisable(false), FNetXi(ANetXi), FGestionnaireConteneurs(new TGestionnaireConteneurs) {
  if (FNetXi == nullptr) return;
  FSerialisateur = FNetXi->GetSerialisateurStocke();
  FConteneur = FNetXi->CreerConteneur(FGestionnaireConteneurs.get());
  if (ANumero != 0) FNetXi->EcrireArticleDansConteneur(ANumero, FIdent, FConteneur);
}

TArticleNetXiSerialise* TArticleNetXiSerialise::CreerDepuisArticle(TNetXi* ANetXi, const void* AArticle) {
  std::unique_ptr<TArticleNetXiSerialise> article(new TArticleNetXiSerialise(ANetXi, 0U));
  article->VerifierNetXi(true);
  if (ANetXi->GetXi() != nullptr) article->FIdent = ANetXi->GetXi()->IdentDe(AArticle);
  IPtr<IResultat> erreur;
  ANetXi->ConvertirVersStocke(AArticle, article->FConteneur, erreur, 0, GMA_Modification);
  if (erreur) throw EExceptionSerialisationArticle(erreur);
  return article.release();
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  // The stored record may hold managed parts: the serialiser ends them
  // before the manager frees the storage.
  if (FConteneur != nullptr && FSerialisateur) FSerialisateur->InitialiserConteneur(FConteneur, true);
  FConteneur = nullptr;
  FGestionnaireConteneurs.reset();
}

bool TArticleNetXiSerialise::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TArticleNetXiSerialise, IFSFichierCommandes>(this, AIID, AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

void TArticleNetXiSerialise::VerifierNetXi(bool AEcriture) const {
  if (FNetXi != nullptr && FConteneur != nullptr) return;
  if (AEcriture) throw EExceptionSerialisationArticle(NouvelleErreur(LoadResString(rsArticleSerialiseSansNetXi)));
  throw EExceptionDeserialisationArticle(NouvelleErreur(LoadResString(rsArticleSerialiseSansNetXi)));
}

void TArticleNetXiSerialise::EcrireContenu(IFormatter* AFormatter) {
  VerifierNetXi(true);
  VerifierEcriture(AFormatter->WriteCardinal(FIdent));
  VerifierEcriture(AFormatter->WriteInteger(FNetXi->GetSerialisateurStocke()->GetTaille()));
  FNetXi->EcrireStocke(AFormatter, FConteneur);
}

void TArticleNetXiSerialise::LireContenu(IFormatter* AFormatter) {
  VerifierNetXi(false);
  VerifierLecture(AFormatter->ReadCardinal(FIdent));
  int32_t taille = 0;
  VerifierLecture(AFormatter->ReadInteger(taille));
  FNetXi->LireStocke(AFormatter, FConteneur);
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  VerifierEcriture(AFormatter->WriteByte(0));
  EcrireContenu(AFormatter);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  uint8_t version = 0;
  VerifierLecture(AFormatter->ReadByte(version));
  LireContenu(AFormatter);
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormatter, const TFSFichierCommandes*) { EcrireContenu(AFormatter); }

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormatter, const TFSFichierCommandes*) {
  LireContenu(AFormatter);
}

// ------------------------------------------------------ TCommandeModificationArticle

MK_DEFINIR_SERIALIZABLE(TCommandeModificationArticle, TCommandeModification)

TCommandeModificationArticle::TCommandeModificationArticle(bool ALiberationAuto)
    : TCommandeModification(ALiberationAuto) {}

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ANetXi, uint8_t AGenre,
                                                           TArticleNetXiSerialise* AArticle)
    : TCommandeModification(ANetXi, false), FGenre(AGenre), FArticle(AArticle) {}

TCommandeModificationArticle::~TCommandeModificationArticle() {
  FLecteurDiffere.reset();
  FArticle.reset();
}

TNetXi* TCommandeModificationArticle::NetXiCible() const {
  auto* netXi = dynamic_cast<TNetXi*>(FNetDonnee);
  if (netXi == nullptr)
    throw EExceptionDeserialisationArticle(NouvelleErreur(Format(LoadResString(rsCommandeArticleSansNetXi),
                                                         {FNetDonnee != nullptr ? FNetDonnee->GetNom() : Chaine()})));
  return netXi;
}

TArticleNetXiSerialise* TCommandeModificationArticle::GetArticle() {
  if (FArticle) return FArticle.get();
  std::unique_ptr<TArticleNetXiSerialise> article(new TArticleNetXiSerialise(NetXiCible(), 0U));
  if (FLecteurDiffere) {
    FLecteurDiffere->GetStream()->SetPosition(0);
    Serialisation::DeserialiserObjetAvecFormat(FClasseFormatDifferee, article.get(), FLecteurDiffere.get());
  }
  FArticle = std::move(article);
  return FArticle.get();
}

TConteneurParametre* TCommandeModificationArticle::GetConteneur() { return GetArticle()->GetConteneur(); }

uint32_t TCommandeModificationArticle::GetIdent() { return GetArticle()->GetIdent(); }

void TCommandeModificationArticle::EcrireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  VerifierEcriture(AFormatter->WriteInteger(FGenre));
  TArticleNetXiSerialise* article = GetArticle();
  TMemoryStream bloc;
  {
    TBinaryFormatter formatter(EncodageDe(AFormatter), true, &bloc, false, nullptr);
    Serialisation::SerialiserObjetAvecFormat(AFormat, article, &formatter);
  }
  if (const IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter)) {
    VerifierEcriture(binaire->WriteStream(&bloc));
    return;
  }
  const std::vector<uint8_t> octets = bloc.Octets();
  VerifierEcriture(AFormatter->WriteInteger(static_cast<int32_t>(octets.size())));
  if (!octets.empty()) VerifierEcriture(AFormatter->WriteBuffer(octets.data(), static_cast<int32_t>(octets.size())));
}

void TCommandeModificationArticle::LireGenre(IFormatter* AFormatter) {
  int32_t genre = 0;
  VerifierLecture(AFormatter->ReadInteger(genre));
  if (genre < GMA_Creation || genre > GMA_Suppression)
    throw EExceptionDeserialisationArticle(NouvelleErreur(Format(LoadResString(rsCommandeArticleGenreInconnu), {genre})));
  FGenre = static_cast<uint8_t>(genre);
}

void TCommandeModificationArticle::LireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  LireGenre(AFormatter);
  auto* flux = new TMemoryStream;
  std::unique_ptr<TBinaryFormatter> lecteur(new TBinaryFormatter(EncodageDe(AFormatter), true, flux, true, nullptr));
  if (const IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter)) {
    VerifierLecture(binaire->ReadStream(flux));
  } else {
    int32_t taille = 0;
    VerifierLecture(AFormatter->ReadInteger(taille));
    if (taille < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
    std::vector<uint8_t> octets(static_cast<size_t>(taille));
    if (taille > 0) VerifierLecture(AFormatter->ReadBuffer(octets.data(), taille));
    flux->Write(octets.data(), taille);
  }
  flux->SetPosition(0);
  FLecteurDiffere = std::move(lecteur);
  FClasseFormatDifferee = AFormat;
  FArticle.reset();
}

void TCommandeModificationArticle::LireDonneesAncienFormat(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  LireGenre(AFormatter);
  FLecteurDiffere.reset();
  std::unique_ptr<TArticleNetXiSerialise> article(new TArticleNetXiSerialise(NetXiCible(), 0U));
  Serialisation::DeserialiserObjetAvecFormat(AFormat, article.get(), AFormatter);
  FArticle = std::move(article);
}

// --------------------------------------------------------------------- start

void DeclarerCommandesModification() {
  auto declarer = [](TClass AClasse, const TGUID& AGuid, const Chaine& AAlias) {
    IPtr<IMetaInfo> alias;
    TSingletonMetaInfo::GetMetaInfo(AGuid, AAlias, {}, alias);
    AliasFichierCommandes::DeclarerAlias(AClasse, AAlias);
  };
  TCommandeModificationParametreBase::GetMetaInfoClasse();
  declarer(TCommandeModificationParametreBase::StaticClass(), TCommandeModificationParametreBase::cGuidMetaInfoAlias,
           TCommandeModificationParametreBase::cAlias);
  TArticleNetXiSerialise::GetMetaInfoClasse();
  TCommandeModificationArticle::GetMetaInfoClasse();
  declarer(TCommandeModificationArticle::StaticClass(), TCommandeModificationArticle::cGuidMetaInfoAlias,
           TCommandeModificationArticle::cAlias);
}
