#include "datacore/NetDatabaseFormatter.h"

#include "datacore/AliasFichierCommandes.h"
#include "datacore/CommandeModification.h"
#include "datacore/NetDonnee.h"
#include "datacore/NetFichier.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"

namespace {

constexpr char16_t cTagParametres[] = u"PARAM";
constexpr char16_t cTagDonnee[] = u"DATA";
constexpr char16_t cTagCommande[] = u"CMD";

// Switches the formatter's raise flag and puts it back, failure or not.
class TSansExceptions {
 public:
  explicit TSansExceptions(IFormatter* AFormatter) : FFormatter(AFormatter), FAncien(AFormatter->GetLeverExceptions()) {
    AFormatter->SetLeverExceptions(false);
  }
  ~TSansExceptions() { FFormatter->SetLeverExceptions(FAncien); }
  TSansExceptions(const TSansExceptions&) = delete;
  TSansExceptions& operator=(const TSansExceptions&) = delete;

 private:
  IFormatter* FFormatter;
  bool FAncien;
};

// Copies ATaille bytes from APosition in ASource to the end of ACible;
// answers the count copied.
int64_t CopierOctets(TStream& ASource, int64_t APosition, int64_t ATaille, TStream& ACible) {
  if (ATaille <= 0) return 0;
  ASource.SetPosition(APosition);
  constexpr int64_t kMorceau = 0x100000;
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min(ATaille, kMorceau)));
  int64_t copies = 0;
  while (copies < ATaille) {
    const auto n = static_cast<int32_t>(std::min(ATaille - copies, kMorceau));
    const int32_t lus = ASource.Read(tampon.data(), n);
    if (lus <= 0) break;
    const int32_t ecrits = ACible.Write(tampon.data(), lus);
    copies += ecrits;
    if (ecrits != lus) break;
  }
  return copies;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetDatabaseFormatter, TNetFormatter, nullptr)

TNetDatabaseFormatter::TNetDatabaseFormatter(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TNetDatabaseFormatter::TNetDatabaseFormatter(IFormatter* AFormatter) : TNetFormatter(AFormatter) {
  // Every formatter of this layout writes its strings in UTF-8.
  SetEncoding(GetEncodageFichier());
}

bool TNetDatabaseFormatter::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetDatabaseFormatter, INetFormatterMonoFichier>(this, AIID, AObj) ||
         TNetFormatter::ChercherInterface(AIID, AObj);
}

TypeClasseFormatSerialisation TNetDatabaseFormatter::FormatCommandes() const { return TFSFichierCommandes::Classe(); }

bool TNetDatabaseFormatter::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AccepteSignature<TNetDatabaseFormatter>(AMotEntete);
}

// ------------------------------------------------------------ context

TNetBase* TNetDatabaseFormatter::NetBase() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  return fichier ? fichier->GetNetBase() : nullptr;
}

Chaine TNetDatabaseFormatter::NomComplet() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  return fichier ? fichier->GetNomComplet() : Chaine();
}

// ------------------------------------------------------------ framing

void TNetDatabaseFormatter::VerifierEcriture(int32_t ACompte) {
  if (ACompte < 0)
    throw EExceptionEcritureFichier(NouvelleErreur(Format(LoadResString(rsEcritureFichierBaseImpossible), {NomComplet()})));
}

int64_t TNetDatabaseFormatter::EcrireTailleProvisoire() {
  const int64_t position = GetStream()->GetPosition();
  VerifierEcriture(WriteLongInt(0));
  return position;
}

void TNetDatabaseFormatter::CorrigerTaille(int64_t APosition) {
  TStream* flux = GetStream();
  const int64_t fin = flux->GetPosition();
  flux->SetPosition(APosition);
  VerifierEcriture(WriteLongInt(static_cast<int32_t>(fin - APosition - 4)));
  flux->SetPosition(fin);
}

int32_t TNetDatabaseFormatter::LireTailleSection(const Chaine& AMessage) {
  int32_t taille = 0;
  if (ReadLongInt(taille) < 0 || taille < 0 || taille > OctetsRestants())
    throw EExceptionLectureStream(NouvelleErreur(AMessage));
  return taille;
}

bool TNetDatabaseFormatter::EstSectionSuivante(ChaineVue ATag) {
  TStream* flux = GetStream();
  const int64_t position = flux->GetPosition();
  Chaine tag;
  int32_t lus;
  {
    // The end of the stream is not an error here: it only means there is
    // no further section.
    TSansExceptions sansExceptions(this);
    lus = ReadString(tag);
  }
  if (lus >= 0 && tag == ATag) return true;
  flux->SetPosition(position);
  return false;
}

// ------------------------------------------------------------ reading

void TNetDatabaseFormatter::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur = nullptr;
  FNombreSectionsLues = 0;
  const Chaine messageErreur = Format(LoadResString(rsLireEnteteFichierErreur), {NomComplet()});

  uint8_t octetsEntete[cTailleEnteteNetFichier];
  if (ReadBuffer(octetsEntete, cTailleEnteteNetFichier) != cTailleEnteteNetFichier)
    throw EExceptionLectureStream(NouvelleErreur(messageErreur));
  FEnteteNetFichier = EntetesNetFichier::EnteteNetFichierDepuisOctets(octetsEntete);

  TNetBase* base = FConstructeurSquelette == nullptr ? NetBase() : nullptr;
  if (GestionEnteteNetBase()) {
    if (FEnteteNetFichier.EstVersion10()) {
      FEnteteNetBase = TypeEnteteNetBase();
      if (ReadLongInt(FEnteteNetBase.NombreNetDonnees) < 0) throw EExceptionLectureStream(NouvelleErreur(messageErreur));
    } else {
      uint8_t octetsBase[cTailleEnteteNetBase];
      if (ReadBuffer(octetsBase, cTailleEnteteNetBase) != cTailleEnteteNetBase ||
          !EntetesNetFichier::EnteteNetBaseDepuisOctets(octetsBase, FEnteteNetBase))
        throw EExceptionLectureStream(NouvelleErreur(messageErreur));
    }
    if (base != nullptr) base->SetIdentifiant(EntetesNetFichier::GetIdentifiantBase(FEnteteNetBase));
  }

  if (FConstructeurSquelette != nullptr) {
    FConstructeurSquelette->GererEnteteFichier(FEnteteNetFichier, GestionEnteteNetBase(), FEnteteNetBase);
  } else if (base != nullptr) {
    base->SetVersionDonnees(FEnteteNetFichier.VersionBase.EnTypeVersion(), true);
    // A base read from one agglomerated stream learns its version here: its
    // stored tables, just registered for that version, get their tables ready.
    if (base->EstOperationEnCours(onb_LectureFluxAgglomere)) base->PreparerBaseXi();
  }

  const int64_t positionTag = GetStream()->GetPosition();
  Chaine tag;
  if (ReadString(tag) < 0 || tag != cTagParametres) throw EExceptionLectureStream(NouvelleErreur(messageErreur));
  const int32_t taille = LireTailleSection(messageErreur);
  const int64_t debut = GetStream()->GetPosition();
  const int64_t fin = debut + taille;

  if (FConstructeurSquelette != nullptr) {
    FConstructeurSquelette->GererParametresBase(positionTag, fin);
    GetStream()->SetPosition(fin);
  } else if (const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier)) {
    parametres->LireParametres(this, AErreur);
  } else {
    // Only the parameters file reads the parameter block; any other reader
    // passes over it.
    GetStream()->SetPosition(fin);
  }
  if (GetStream()->GetPosition() != fin) throw EExceptionLectureStream(NouvelleErreur(messageErreur));
}

bool TNetDatabaseFormatter::EstDonneeSuivante() {
  if (EstSectionSuivante(cTagDonnee)) return true;
  if (GestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNombreSectionsLues)
    throw EExceptionLectureStream(NouvelleErreur(LoadResString(rsNombreTablesLuesInferieur)));
  return false;
}

bool TNetDatabaseFormatter::EstCommandeSuivante() { return EstSectionSuivante(cTagCommande); }

void TNetDatabaseFormatter::LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) {
  ANetDonnee = nullptr;
  AErreur = nullptr;
  Chaine nom;
  Chaine nomClasse;
  if (ReadString(nom) < 0 || ReadString(nomClasse) < 0)
    throw EExceptionLectureStream(NouvelleErreur(Format(LoadResString(rsDifferenceTailleNetDonnee), {nom})));
  const Chaine messageTaille = Format(LoadResString(rsDifferenceTailleNetDonnee), {nom});
  const int32_t taille = LireTailleSection(messageTaille);
  TStream* flux = GetStream();
  const int64_t fin = flux->GetPosition() + taille;

  if (FConstructeurSquelette != nullptr) {
    FConstructeurSquelette->GererNetDonnee(nom, fin);
    flux->SetPosition(fin);
  } else {
    TNetBase* base = NetBase();
    TCustomNetDonnee* donnee = base != nullptr ? base->GetNetDonneeParNom(nom) : nullptr;
    if (donnee != nullptr) {
      ANetDonnee = donnee;
      try {
        TFSComplet::Classe()->Deserialiser(static_cast<IFSComplet*>(donnee), this);
      } catch (EExceptionDeserializationNetDonnee& E) {
        // The section's error; the following sections are still read.
        AErreur = E.GetResultat();
        if (!AErreur) AErreur = NouvelleErreur(E.Message());
      }
    } else {
      flux->SetPosition(fin);
      AErreur = NouvelleErreur(Format(LoadResString(rsNetDonneePlusConnue), {nom}));
    }
  }
  ++FNombreSectionsLues;
  if (flux->GetPosition() != fin) throw EExceptionLectureStream(NouvelleErreur(messageTaille));
}

void TNetDatabaseFormatter::LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
  const Chaine message = Format(LoadResString(rsLireCommandeErreur), {NomComplet()});
  const int32_t taille = LireTailleSection(message);
  TStream* flux = GetStream();
  const int64_t fin = flux->GetPosition() + taille;

  if (FConstructeurSquelette != nullptr) {
    FConstructeurSquelette->GererCommande(fin);
    flux->SetPosition(fin);
    return;
  }
  std::unique_ptr<TObject> objet(LireObjetCommande());
  if (dynamic_cast<TCommandeModification*>(objet.get()) == nullptr || flux->GetPosition() != fin)
    throw EExceptionLectureStream(NouvelleErreur(message));
  ACommande = objet.release();
}

TObject* TNetDatabaseFormatter::LireObjetCommande() {
  TStream* flux = GetStream();
  const int64_t position = flux->GetPosition();
  Chaine nom;
  if (ReadString(nom) < 0) return nullptr;
  const TClass classe = AliasFichierCommandes::ClasseDeAlias(nom);
  if (classe == nullptr) {
    // A command written under its meta-information name.
    flux->SetPosition(position);
    return ReadObject(FormatCommandes());
  }
  TObject* objet = nullptr;
  {
    TSingletonMetaInfo::EntrerSectionCritique();
    try {
      IPtr<IMetaInfoClasse> metaInfo;
      TSingletonMetaInfo::GetMetaInfoClasse(classe, metaInfo);
      if (const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo))
        objet = instanciateur->Instancier();
    } catch (...) {
      // The lock is released before the failure goes on.
      TSingletonMetaInfo::SortirSectionCritique();
      throw;
    }
    TSingletonMetaInfo::SortirSectionCritique();
  }
  if (objet == nullptr) throw EReadError(Format(LoadResString(rsObjetSansInstanciateur), {nom}));
  return LireObjetPossede(objet, nom, FormatCommandes());
}

int32_t TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AProduit = Produit();
  TStream* flux = GetStream();
  int64_t position = 0;
  try {
    position = flux->GetPosition();
  } catch (...) {
    // Never raises: a stream that cannot even tell its position has no version.
    return -1;
  }
  int32_t resultat = -1;
  try {
    TSansExceptions sansExceptions(this);
    uint8_t octets[cTailleEnteteNetFichier];
    flux->SetPosition(0);
    if (ReadBuffer(octets, cTailleEnteteNetFichier) == cTailleEnteteNetFichier) {
      AVersion = EntetesNetFichier::EnteteNetFichierDepuisOctets(octets).VersionBase.EnTypeVersion();
      resultat = 1;
    }
  } catch (...) {
    // Never raises: any failure is the answer -1.
    resultat = -1;
  }
  try {
    flux->SetPosition(position);
  } catch (...) {
    // Never raises; the position was valid a moment ago.
  }
  return resultat;
}

// ------------------------------------------------------------ writing

void TNetDatabaseFormatter::EcrireEntete(IPtr<IResultat>& AErreur) {
  AErreur = nullptr;
  TNetBase* base = NetBase();

  FEnteteNetFichier = TypeEnteteNetFichier();
  FEnteteNetFichier.Signature = Signature();
  FEnteteNetFichier.VersionFichier = 1;
  FEnteteNetFichier.SousVersionFichier = 1;
  if (base != nullptr) FEnteteNetFichier.VersionBase.DepuisTypeVersion(base->GetVersionDonnees());
  const TypeOctetsEnteteNetFichier octetsEntete = EntetesNetFichier::EnOctets(FEnteteNetFichier);
  VerifierEcriture(WriteBuffer(octetsEntete.data(), cTailleEnteteNetFichier));

  if (GestionEnteteNetBase()) {
    FEnteteNetBase = TypeEnteteNetBase();
    if (base != nullptr) {
      FEnteteNetBase.NombreNetDonnees = base->NbDonnees();
      EntetesNetFichier::SetIdentifiantBase(FEnteteNetBase, base->GetIdentifiant());
    }
    const TypeOctetsEnteteNetBase octetsBase = EntetesNetFichier::EnOctets(FEnteteNetBase);
    VerifierEcriture(WriteBuffer(octetsBase.data(), cTailleEnteteNetBase));
  }

  const IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier);
  if (!parametres) return;
  VerifierEcriture(WriteString(cTagParametres));
  const int64_t positionTaille = EcrireTailleProvisoire();
  try {
    parametres->EcrireParametres(this, AErreur);
  } catch (...) {
    // The section keeps the size of what was written before the failure goes on.
    CorrigerTaille(positionTaille);
    throw;
  }
  CorrigerTaille(positionTaille);
}

void TNetDatabaseFormatter::EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) {
  AErreur = nullptr;
  auto* donnee = dynamic_cast<TCustomNetDonnee*>(ANetDonnee);
  if (donnee == nullptr)
    throw EArgumentException(Format(LoadResString(rsEcritureFichierBaseImpossible), {NomComplet()}));
  VerifierEcriture(WriteString(cTagDonnee));
  VerifierEcriture(WriteString(donnee->GetNom()));
  VerifierEcriture(WriteString(donnee->ClassName()));
  const int64_t positionTaille = EcrireTailleProvisoire();
  try {
    TFSComplet::Classe()->Serialiser(static_cast<IFSComplet*>(donnee), this);
  } catch (EExceptionSerializationNetDonnee& E) {
    // The datum's error; the section stays with what was written.
    AErreur = E.GetResultat();
    if (!AErreur) AErreur = NouvelleErreur(E.Message());
  } catch (...) {
    CorrigerTaille(positionTaille);
    throw;
  }
  CorrigerTaille(positionTaille);
}

void TNetDatabaseFormatter::EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) {
  AErreur = nullptr;
  try {
    GetStream()->Seek(0, TSeekOrigin::soEnd);
    VerifierEcriture(WriteString(cTagCommande));
    const int64_t positionTaille = EcrireTailleProvisoire();
    EcrireObjetCommande(ACommande);
    CorrigerTaille(positionTaille);
  } catch (const Exception& E) {
    IPtr<IResultat> erreur = NouvelleErreur(Format(LoadResString(rsEcritureCommandeImpossible), {NomComplet()}));
    erreur->AjouterResultat(NouvelleErreur(E.Message()));
    throw EExceptionEcritureCommande(erreur);
  }
}

void TNetDatabaseFormatter::EcrireObjetCommande(TObject* ACommande) {
  if (dynamic_cast<TCommandeModification*>(ACommande) == nullptr)
    throw EArgumentException(Format(LoadResString(rsEcritureCommandeImpossible), {NomComplet()}));
  Chaine alias;
  if (!AliasFichierCommandes::AliasDeClasse(ACommande->ClassType(), alias)) {
    WriteObject(ACommande, FormatCommandes());
    return;
  }
  VerifierEcriture(WriteString(alias));
  Serialisation::SerialiserObjetAvecFormat(FormatCommandes(), ACommande, this);
}

// ------------------------------------------------------------ skeleton

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) {
  TStream* flux = GetStream();
  const int64_t position = flux->GetPosition();
  auto squelette = std::make_unique<TSqueletteNetFichier>();
  if (ADecoupeur != nullptr) squelette->FTailleEmpreinte = ADecoupeur->TailleEmpreinte();
  TConstructeurSquelette constructeur(squelette.get(), ADecoupeur, flux);
  FConstructeurSquelette = &constructeur;
  try {
    flux->SetPosition(0);
    IPtr<IResultat> erreur;
    LireEntete(erreur);
    for (;;) {
      constructeur.FPositionSignature = flux->GetPosition();
      if (!EstDonneeSuivante()) break;
      TObject* donnee = nullptr;
      LireNetDonnee(donnee, erreur);
    }
    for (;;) {
      constructeur.FPositionSignature = flux->GetPosition();
      if (!EstCommandeSuivante()) break;
      TObject* commande = nullptr;
      LireCommande(commande, erreur);
    }
  } catch (...) {
    // The partial skeleton goes with the failure; the formatter leaves
    // skeleton mode and the stream its position.
    FConstructeurSquelette = nullptr;
    flux->SetPosition(position);
    throw;
  }
  FConstructeurSquelette = nullptr;
  flux->SetPosition(position);
  return squelette;
}

void TNetDatabaseFormatter::CopierElements(const TSqueletteNetFichier& ASquelette, IFormatter* ACible,
                                           TypeGenresElementSquelette AGenres, const std::vector<Chaine>& ANomsExclus) {
  TStream* source = GetStream();
  const int64_t position = source->GetPosition();
  const auto selectionne = [&](TypeGenreElementSquelette AGenre) {
    return AGenres.EstVide() || AGenres.Contient(AGenre);
  };
  const auto copie = [&](const TElementSquelette& AElement) {
    if (!selectionne(AElement.FGenre)) return false;
    return AElement.FGenre != GES_NetDonnee || !SqueletteNetFichier::NomExclu(ANomsExclus, AElement.FNom);
  };
  const Chaine messageEcriture = Format(LoadResString(rsEcritureFichierBaseImpossible), {NomComplet()});
  try {
    if (selectionne(GES_EnteteNetFichier)) {
      const TypeOctetsEnteteNetFichier octets = EntetesNetFichier::EnOctets(ASquelette.FEnteteNetFichier);
      if (SqueletteNetFichier::EcrireOctetsBruts(ACible, octets.data(), cTailleEnteteNetFichier) != cTailleEnteteNetFichier)
        throw EExceptionEcritureFichier(NouvelleErreur(messageEcriture));
    }
    if (selectionne(GES_EnteteNetBase) && ASquelette.FGestionEnteteNetBase) {
      TypeEnteteNetBase enteteBase = ASquelette.FEnteteNetBase;
      enteteBase.NombreNetDonnees = 0;
      for (const auto& element : ASquelette.FElementsSquelette)
        if (element->FGenre == GES_NetDonnee && copie(*element)) ++enteteBase.NombreNetDonnees;
      const TypeOctetsEnteteNetBase octets = EntetesNetFichier::EnOctets(enteteBase);
      // The copy keeps the layout its file header announces: a file of
      // layout 1.0 has only the count as its base header.
      const int32_t taille = ASquelette.FEnteteNetFichier.EstVersion10() ? cTailleEnteteNetBaseVersion10
                                                                         : cTailleEnteteNetBase;
      if (SqueletteNetFichier::EcrireOctetsBruts(ACible, octets.data(), taille) != taille)
        throw EExceptionEcritureFichier(NouvelleErreur(messageEcriture));
    }
    TStream* cible = ACible->GetStream();
    for (const auto& element : ASquelette.FElementsSquelette) {
      if (!copie(*element)) continue;
      if (CopierOctets(*source, element->FDebut, element->FTaille, *cible) != element->FTaille)
        throw EExceptionEcritureFichier(NouvelleErreur(messageEcriture));
    }
  } catch (...) {
    // The source keeps its position whatever happens.
    source->SetPosition(position);
    throw;
  }
  source->SetPosition(position);
}
