#include "link/SerialisateursArticle.h"

#include <cstring>

#include "datacore/BaseXi.h"
#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "services/interfaces/DescriptionService.h"

MK_DEFINIR_CLASSE(TConteneurParametreCardinal, TConteneurParametre, nullptr)
MK_DEFINIR_CLASSE(TConteneurNumeroEtGenreArticle, TConteneurParametreCardinal, nullptr)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreCardinal, TSerialisateurParametre,
                                       new TSerialisateurParametreCardinal())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal,
                                       new TSerialisateurNumeroArticle())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal,
                                       new TSerialisateurNumeroEtGenreArticle())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurArticle, TSerialisateurParametreRaw, new TSerialisateurArticle())

namespace {

// A received serialiser names at most one table per genre byte.
constexpr int32_t cNombreMaximalTables = 256;

void EcrireSur(int32_t AResultat) {
  if (AResultat <= 0) throw EWriteError(u"Erreur d'écriture dans le flux");
}

Chaine NomNetXi(TXiClientServeur_* ATable) {
  if (ATable == nullptr) return Chaine();
  IPtr<IPersistanceXi> persistance;
  ATable->GetGestionnaireModifications(persistance);
  if (!persistance) throw EInvalidOperation(Format(u"La table %s n'a pas de stockage", {ATable->ClassName()}));
  Chaine nom;
  persistance->GetNom(nom);
  return nom;
}

// For a trace, which never fails: the mapping's name, or the empty text.
Chaine NomNetXiTrace(TXiClientServeur_* ATable) {
  try {
    return NomNetXi(ATable);
  } catch (const Exception&) {
    return Chaine();
  }
}

void TracerSectionSerialisateur(IFormatter* AFormatter, ChaineVue ANom, const Chaine& ATexte) {
  AFormatter->BeginWriteSection(ANom);
  AFormatter->WriteString(ATexte);
  AFormatter->EndWriteSection();
}

// The storage mapping of that name in the formatter's context.
TNetXi* NetXiNomme(IFormatter* AFormatter, const Chaine& ANom) {
  IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  TObject* objet = nullptr;
  if (contexte) {
    try {
      objet = contexte->GetObjetNomme(ANom);
    } catch (const EListError&) {
      // Reported below.
    }
  }
  auto* netXi = dynamic_cast<TNetXi*>(objet);
  if (netXi == nullptr || netXi->GetXi() == nullptr)
    throw EReadError(Format(u"Table de stockage inconnue : %s", {ANom}));
  return netXi;
}

uint32_t LireCardinal(IFormatter* AFormatter) {
  uint32_t valeur = 0;
  ExigerLecture(AFormatter->ReadLongWord(valeur));
  return valeur;
}

// The description at a path of a method: a parameter's name, then the
// path below it.
TInfoParametreServiceInvocable* DescriptionAuChemin(TInfoMethodeServiceInvocable& AMethode, const Chaine& AChemin) {
  const size_t point = AChemin.find(u'.');
  TInfoParametreServiceInvocable* parametre = AMethode.ParametreParNom(AChemin.substr(0, point));
  if (parametre != nullptr && point != Chaine::npos) parametre = parametre->GetSousParametre(AChemin.substr(point + 1));
  if (parametre == nullptr) throw EArgumentException(Format(u"Paramètre %s inconnu de %s", {AChemin, AMethode.FNom}));
  return parametre;
}

TInfoMethodeServiceInvocable& MethodeDuProxy(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode) {
  TInfoMethodeServiceInvocable* methode = AProxy->MethodeParNom(AMethode);
  if (methode == nullptr)
    throw EArgumentException(Format(u"Méthode %s inconnue de %s", {AMethode, AProxy->NomService()}));
  return *methode;
}

}  // namespace

// ---------------------------------------------- TSerialisateurParametreCardinal

TConteneurParametreCardinal::TConteneurParametreCardinal(const Chaine& ANom) : TConteneurParametre(ANom) {
  FAdresseValeur = &FValeur;
}

TSerialisateurParametreCardinal::TSerialisateurParametreCardinal() = default;

TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(TGestionnaireConteneurs*, const Chaine& ANom) {
  return new TConteneurParametreCardinal(ANom);
}

void TSerialisateurParametreCardinal::CopierValeur(const void* ASource, void* ADestination, bool) {
  std::memmove(ADestination, ASource, 4);
}

void TSerialisateurParametreCardinal::InitialiserValeur(void* AAdresse, bool) { std::memset(AAdresse, 0, 4); }

void TSerialisateurParametreCardinal::ConstruireValeur(void* AAdresse) { std::memset(AAdresse, 0, 4); }

void TSerialisateurParametreCardinal::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  EcrireSur(AFormatter->WriteLongWord(*static_cast<uint32_t*>(AConteneur->FAdresseValeur)));
}

void TSerialisateurParametreCardinal::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  *static_cast<uint32_t*>(AConteneur->FAdresseValeur) = LireCardinal(AFormatter);
}

// -------------------------------------------------- TSerialisateurNumeroArticle

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* ATable) : FTable(ATable) {}

void TSerialisateurNumeroArticle::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  const uint32_t numero = *static_cast<uint32_t*>(AConteneur->FAdresseValeur);
  EcrireSur(AFormatter->WriteLongWord(numero == 0 ? 0 : FTable->GetIdentDeNumeroAvecException(numero)));
}

void TSerialisateurNumeroArticle::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  const uint32_t ident = LireCardinal(AFormatter);
  *static_cast<uint32_t*>(AConteneur->FAdresseValeur) = ident == 0 ? 0 : FTable->GetNumeroDIdentAvecException(ident);
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  EcrireSur(AFormatter->WriteString(NomNetXi(FTable)));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  Chaine nom;
  ExigerLecture(AFormatter->ReadString(nom));
  FTable = NetXiNomme(AFormatter, nom)->GetXi();
}

// ------------------------------------------- TSerialisateurNumeroEtGenreArticle

uint8_t TConteneurNumeroEtGenreArticle::ValeurGenre() const {
  if (FConteneurGenreArticle == nullptr || FConteneurGenreArticle->FAdresseValeur == nullptr) return 0;
  return *static_cast<const uint8_t*>(FConteneurGenreArticle->FAdresseValeur);
}

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle() = default;

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                        const Chaine& ANom) {
  auto* conteneur = new TConteneurNumeroEtGenreArticle(ANom);
  if (FInfoParametreGenre != nullptr && AGestionnaire != nullptr) {
    try {
      conteneur->FConteneurGenreArticle = AGestionnaire->GetOrCreate(FInfoParametreGenre);
    } catch (...) {
      delete conteneur;
      throw;
    }
  }
  return conteneur;
}

void TSerialisateurNumeroEtGenreArticle::ResoudreSousParametres(TInfosParametresParNomComplet* ADictionnaire) {
  FInfoParametreGenre = ADictionnaire->Chercher(FNomParametreGenre);
  if (FInfoParametreGenre == nullptr)
    throw EReadError(Format(u"Paramètre de genre inconnu : %s", {FNomParametreGenre}));
}

void TSerialisateurNumeroEtGenreArticle::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                          bool) {
  auto& conteneur = static_cast<TConteneurNumeroEtGenreArticle&>(*AConteneur);
  const uint8_t genre = conteneur.ValeurGenre();
  if (genre >= FTables.size()) throw EArgumentException(Format(u"Genre d'article inattendu : %d", {genre}));
  uint32_t valeur = conteneur.FValeur;
  if (FTables[genre] != nullptr && valeur != 0) valeur = FTables[genre]->GetIdentDeNumeroAvecException(valeur);
  EcrireSur(AFormatter->WriteByte(genre));
  EcrireSur(AFormatter->WriteLongWord(valeur));
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                            bool) {
  uint8_t genre = 0;
  ExigerLecture(AFormatter->ReadByte(genre));
  uint32_t valeur = LireCardinal(AFormatter);
  if (genre >= FTables.size()) throw EReadError(Format(u"Genre d'article inattendu : %d", {genre}));
  if (FTables[genre] != nullptr && valeur != 0) valeur = FTables[genre]->GetNumeroDIdentAvecException(valeur);
  *static_cast<uint32_t*>(AConteneur->FAdresseValeur) = valeur;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  EcrireSur(AFormatter->WriteString(FNomParametreGenre));
  EcrireSur(AFormatter->WriteLongInt(static_cast<int32_t>(FTables.size())));
  for (TXiClientServeur_* table : FTables) EcrireSur(AFormatter->WriteString(NomNetXi(table)));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  ExigerLecture(AFormatter->ReadString(FNomParametreGenre));
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadLongInt(nombre));
  if (nombre > cNombreMaximalTables)
    throw EReadError(Format(u"Nombre d'éléments invalide dans le flux : %d", {nombre}));
  VerifierNombreElementsLu(AFormatter, nombre, 4);
  std::vector<TXiClientServeur_*> tables;
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine nom;
    ExigerLecture(AFormatter->ReadString(nom));
    tables.push_back(nom.empty() ? nullptr : NetXiNomme(AFormatter, nom)->GetXi());
  }
  FTables = std::move(tables);
}

// -------------------------------------------------------- TSerialisateurArticle

TSerialisateurArticle::TSerialisateurArticle(TXiClientServeur_* ATable)
    : TSerialisateurParametreRaw(ATable != nullptr ? ATable->ClasseArticle()->TailleRecord : 0), FTable(ATable) {}

void TSerialisateurArticle::CopierValeur(const void* ASource, void* ADestination, bool) {
  if (ASource != ADestination) FTable->ClasseArticle()->Copier(ASource, ADestination);
}

void TSerialisateurArticle::InitialiserValeur(void* AAdresse, bool) { FTable->InitialiserArticle(AAdresse); }

void TSerialisateurArticle::ConstruireValeur(void* AAdresse) {
  std::memset(AAdresse, 0, static_cast<size_t>(FTaille));
  FTable->ClasseArticle()->Construire(AAdresse);
}

void TSerialisateurArticle::DetruireValeur(void* AAdresse) { FTable->ClasseArticle()->Effacer(AAdresse, false); }

void TSerialisateurArticle::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  if (FNetXi == nullptr) throw EInvalidOperation(u"Table de stockage inconnue");
  FNetXi->EcrireArticleDansFormateur(AConteneur->FAdresseValeur, AFormatter);
}

void TSerialisateurArticle::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  if (FNetXi == nullptr) throw EInvalidOperation(u"Table de stockage inconnue");
  FNetXi->LireArticleDepuisFormateur(AConteneur->FAdresseValeur, AFormatter);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  const Chaine nom = NomNetXi(FTable);
  if (FNetXi == nullptr) FNetXi = NetXiNomme(AFormatter, nom);
  TSerialisateurParametreRaw::Serialiser(AFormatter, AFormat);
  EcrireSur(AFormatter->WriteString(nom));
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TSerialisateurParametreRaw::Deserialiser(AFormatter, AFormat);
  Chaine nom;
  ExigerLecture(AFormatter->ReadString(nom));
  FNetXi = NetXiNomme(AFormatter, nom);
  FTable = FNetXi->GetXi();
  // This side's record, whatever size the peer's has.
  FTaille = FTable->ClasseArticle()->TailleRecord;
}

// ------------------------------------------------------------- declarations

void SerialisateurArticle::DeclarerParametreArticle(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode,
                                                    const Chaine& AParametre, TXiClientServeur_* ATable) {
  MethodeDuProxy(AProxy, AMethode).SetSerialisateurParametre(AParametre, new TSerialisateurArticle(ATable));
}

namespace SerialisateurNumeroArticle {

void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode,
                                    const Chaine& AParametre, TXiClientServeur_* ATable) {
  MethodeDuProxy(AProxy, AMethode).SetSerialisateurParametre(AParametre, new TSerialisateurNumeroArticle(ATable));
}

namespace {

IPtr<ISerialisateurParametre> NumeroEtGenre(TInfoMethodeServiceInvocable& AMethode, const Chaine& AParametreGenre,
                                            std::vector<TXiClientServeur_*> ATables) {
  // A parameter, or a field of a record parameter ("APour.Genre").
  TInfoParametreServiceInvocable* genre = DescriptionAuChemin(AMethode, AParametreGenre);
  auto* serialisateur = new TSerialisateurNumeroEtGenreArticle();
  IPtr<ISerialisateurParametre> resultat(serialisateur);
  serialisateur->FInfoParametreGenre = genre;
  serialisateur->FNomParametreGenre = genre->FNomComplet;
  serialisateur->FTables = std::move(ATables);
  return resultat;
}

}  // namespace

void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode,
                                           const Chaine& AParametre, const Chaine& AParametreGenre,
                                           const std::vector<TXiClientServeur_*>& ATables) {
  TInfoMethodeServiceInvocable& methode = MethodeDuProxy(AProxy, AMethode);
  methode.SetSerialisateurParametre(AParametre, NumeroEtGenre(methode, AParametreGenre, ATables).get());
}

void AppliquerTraduction(TInfoMethodeServiceInvocable& AMethode, const TDescriptionTraduction& ATraduction,
                         TBaseXi* ABase) {
  std::vector<TXiClientServeur_*> tables;
  for (int32_t i = 0; i < ATraduction.NombreTables; ++i)
    tables.push_back(ATraduction.Tables[i] != nullptr ? ABase->GetTable(ATraduction.Tables[i]()) : nullptr);
  TInfoParametreServiceInvocable* description = DescriptionAuChemin(AMethode, ATraduction.Chemin);
  switch (ATraduction.Genre) {
    case GenreTraduction::Numero:
      if (tables.empty() || tables[0] == nullptr) return;
      description->SetSerialisateur(new TSerialisateurNumeroArticle(tables[0]));
      return;
    case GenreTraduction::Article:
      if (tables.empty() || tables[0] == nullptr) return;
      description->SetSerialisateur(new TSerialisateurArticle(tables[0]));
      return;
    case GenreTraduction::NumeroGenre:
      description->SetSerialisateur(NumeroEtGenre(AMethode, ATraduction.ParametreGenre, std::move(tables)).get());
      return;
  }
}

void DeclarerSerialisateursArticle() {
  TSerialisateurParametreCardinal::GetMetaInfoClasse();
  TSerialisateurNumeroArticle::GetMetaInfoClasse();
  TSerialisateurNumeroEtGenreArticle::GetMetaInfoClasse();
  TSerialisateurArticle::GetMetaInfoClasse();
}

}  // namespace SerialisateurNumeroArticle

void TSerialisateurNumeroArticle::TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametreCardinal::TracerInfoInvocation(AFormatter, AFormat);
  TracerSectionSerialisateur(AFormatter, u"NomTable", NomNetXiTrace(FTable));
}

void TSerialisateurNumeroEtGenreArticle::TracerInfoInvocation(IFormatter* AFormatter,
                                                              const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametreCardinal::TracerInfoInvocation(AFormatter, AFormat);
  TracerSectionSerialisateur(AFormatter, u"InfoParametreGenre",
                             FInfoParametreGenre != nullptr ? FInfoParametreGenre->FNom : FNomParametreGenre);
  AFormatter->BeginWriteSection(u"Tables");
  for (TXiClientServeur_* table : FTables)
    TracerSectionSerialisateur(AFormatter, u"Table", table ? NomNetXiTrace(table) : u"NIL");
  AFormatter->EndWriteSection();
}

void TSerialisateurArticle::TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametreRaw::TracerInfoInvocation(AFormatter, AFormat);
  TracerSectionSerialisateur(AFormatter, u"NomNetTable", FNetXi != nullptr ? FNetXi->GetNom() : NomNetXiTrace(FTable));
}
