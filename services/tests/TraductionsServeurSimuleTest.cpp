// Every declared translation of a row number, over the link: the published
// base's proxies of the simulated main server, whose list answers every
// declared interface with a recording double ("doubles"). The rows of the
// two copies share their idents, not their numbers: before the calls the
// client's copy gives, in each table a translation names, its row of the
// lowest ident and the next one each other's number, and the third one a new
// ident the server does not know. For each method, each translated number
// sent (a parameter, a field of a record parameter reached through the
// record's type, the elements of an open array or of a dynamic array built
// through its type; its table given, or chosen by a genre) goes as a table
// of cases, a whole row sent travelling in each call (alone in its array
// for an array of rows):
// - a row's number arrives as the server's number of that row's ident, 0 as
//   0, and a number the call hands back (the result, an out parameter, the
//   elements of an out dynamic array) arrives as the client's own number of
//   the server's row;
// - a number without row raises "Article inexistant" on the client and sends
//   nothing; a row whose ident the server does not know raises it there, the
//   double never called;
// and neither copy changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/XiClientServeur.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Guid.h"
#include "platform/TypeInfo.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"

namespace TraductionsServeurSimuleTest {

using CopiesServeurSimule::Debutant;

// A table's rows on the client (number -> ident) and, as the server holds
// them, the number of each ident (the two copies start from one file).
struct TTableSuivie {
  TXiClientServeur_* Table = nullptr;
  std::map<uint32_t, uint32_t> IdentsClient;
  // IdentsClient the other way round (ident -> number).
  std::map<uint32_t, uint32_t> NumerosClient;
  std::map<uint32_t, uint32_t> NumerosServeur;
  bool Permutee = false;
  uint32_t IdentInconnu = 0;

  std::map<uint32_t, uint32_t> Lire() const {
    std::map<uint32_t, uint32_t> idents;
    for (uint32_t numero : *Table) idents[numero] = Table->GetIdentDeNumero(numero);
    return idents;
  }
  // IdentsClient and NumerosClient as the client's table holds them now.
  void Relire() {
    IdentsClient = Lire();
    NumerosClient.clear();
    for (const auto& [numero, ident] : IdentsClient) NumerosClient[ident] = numero;
  }
  // The client's number of ident AIdent, 0 when it holds none.
  uint32_t NumeroClient(uint32_t AIdent) const {
    const auto trouve = NumerosClient.find(AIdent);
    return trouve == NumerosClient.end() ? 0 : trouve->second;
  }
  // The client's numbers of the cases: a row both hold, another, the row
  // of the ident the server does not know, and a number without row.
  uint32_t Commune(int32_t ARang) const {
    int32_t rang = 0;
    for (const auto& [ident, numero] : NumerosServeur)
      if (const uint32_t client = NumeroClient(ident); client != 0 && rang++ == ARang) return client;
    return 0;
  }
  uint32_t Inconnue() const { return NumeroClient(IdentInconnu); }
  uint32_t SansLigne() const { return Table->PlusGrandNumero() + 1; }
};

// The client's copy: the row of the lowest ident and the next one swap
// their numbers, the third takes a new ident (deleted and made again below
// the table's own checks, which the link never sees).
void Permuter(TTableSuivie& ASuivie) {
  TXiClientServeur_& table = *ASuivie.Table;
  ASuivie.Relire();
  for (const auto& [numero, ident] : ASuivie.IdentsClient) ASuivie.NumerosServeur[ident] = numero;
  if (ASuivie.NumerosServeur.size() < 3 || table.IndexIdent() == nullptr) return;
  std::vector<uint32_t> numeros;
  for (const auto& [ident, numero] : ASuivie.NumerosServeur) {
    numeros.push_back(numero);
    if (numeros.size() == 3) break;
  }
  std::vector<void*> copies;
  for (uint32_t numero : numeros) {
    copies.push_back(table.AllouerBufferTmp(true));
    table.CopierArticle(numero, copies.back());
  }
  const uint32_t nouvelIdent = ASuivie.NumerosServeur.rbegin()->first + 1000;
  table.EcrireIdent(copies[2], nouvelIdent);
  bool fait = true;
  for (uint32_t numero : {numeros[0], numeros[1], numeros[2]}) fait = fait && table.TXi::Supprimer(numero);
  if (fait) {
    for (size_t i : {size_t{1}, size_t{0}, size_t{2}}) fait = table.TXi::Creer(copies[i]) != 0 && fait;
    ASuivie.Permutee = fait;
    ASuivie.IdentInconnu = nouvelIdent;
  }
  for (void* copie : copies) table.LibererBufferTmp(copie, true);
  ASuivie.Relire();
}

// Texts in the server's output lines keep to their line.
std::string SurUneLigne(std::string ATexte) {
  std::string ligne;
  for (char c : ATexte) ligne += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return ligne;
}

// Where a translated value sits in the arguments: the parameter, the
// offset of the record field reached from it (0 for the parameter itself)
// and the type found there (for an array's elements: the dynamic array's
// type, null for an open array).
struct TPlace {
  int32_t Indice = -1;
  int32_t Decalage = 0;
  const TTypeInfo* Type = nullptr;
};

// A value of a parameter built for the call and ended after it.
struct TValeur {
  TInfoParametreServiceInvocable* Info = nullptr;
  const TDescriptionParametre* Declare = nullptr;
  std::vector<uint8_t> Stockage;
  TypeTableauOuvert Ouvert;
  std::vector<uint32_t> Elements;
  void* Adresse() {
    return Declare != nullptr && Declare->TableauOuvert ? static_cast<void*>(&Ouvert) : Stockage.data();
  }
};

class TArguments {
 public:
  TArguments(TInfoMethodeServiceInvocable& AMethode, const TDescriptionMethode& ADeclaree) {
    const int32_t decalage = ADeclaree.Resultat != nullptr ? 1 : 0;
    FValeurs.resize(static_cast<size_t>(AMethode.NombreParametres()));
    for (int32_t i = 0; i < AMethode.NombreParametres(); ++i) {
      TValeur& valeur = FValeurs[static_cast<size_t>(i)];
      valeur.Info = AMethode.Parametre(i);
      valeur.Declare = i >= decalage ? &ADeclaree.Parametres[i - decalage] : nullptr;
      if (valeur.Declare != nullptr && valeur.Declare->TableauOuvert) continue;
      valeur.Stockage.assign(static_cast<size_t>(std::max(valeur.Info->GetTaille(), 8)) + 8, 0);
      valeur.Info->ConstruireValeur(valeur.Stockage.data());
    }
  }
  ~TArguments() {
    for (TValeur& valeur : FValeurs)
      if (!valeur.Stockage.empty()) valeur.Info->DetruireValeur(valeur.Stockage.data());
  }
  TArguments(const TArguments&) = delete;
  TArguments& operator=(const TArguments&) = delete;

  // The value at APlace: the parameter's own, or a field of its record.
  uint8_t* Adresse(const TPlace& APlace) {
    return FValeurs[static_cast<size_t>(APlace.Indice)].Stockage.data() + APlace.Decalage;
  }
  void SetNumero(const TPlace& APlace, uint32_t ANumero) { std::memcpy(Adresse(APlace), &ANumero, sizeof ANumero); }
  uint32_t Numero(const TPlace& APlace) {
    uint32_t numero = 0;
    std::memcpy(&numero, Adresse(APlace), sizeof numero);
    return numero;
  }
  // The elements of an open array, or of a dynamic array built through its
  // type.
  void SetElements(const TPlace& APlace, std::vector<uint32_t> ANumeros) {
    if (APlace.Type == nullptr) {
      TValeur& valeur = FValeurs[static_cast<size_t>(APlace.Indice)];
      valeur.Elements = std::move(ANumeros);
      valeur.Ouvert.PtrValeurs = valeur.Elements.data();
      valeur.Ouvert.TailleMoinsUn = static_cast<int32_t>(valeur.Elements.size()) - 1;
      return;
    }
    const TOperationsTableauDynamique& tableau = *APlace.Type->Tableau;
    tableau.SetLongueur(Adresse(APlace), static_cast<int32_t>(ANumeros.size()));
    if (!ANumeros.empty())
      std::memcpy(tableau.Elements(Adresse(APlace)), ANumeros.data(), ANumeros.size() * sizeof(uint32_t));
  }
  std::vector<uint32_t> Elements(const TPlace& APlace) {
    const TOperationsTableauDynamique& tableau = *APlace.Type->Tableau;
    std::vector<uint32_t> numeros(static_cast<size_t>(tableau.Longueur(Adresse(APlace))));
    if (!numeros.empty())
      std::memcpy(numeros.data(), tableau.ElementsLecture(Adresse(APlace)), numeros.size() * sizeof(uint32_t));
    return numeros;
  }
  void SetGenre(const TPlace& APlace, uint8_t AGenre) { EcrireOrdinal(Adresse(APlace), *APlace.Type, AGenre); }
  // A whole row: the parameter itself, or the one element of its dynamic
  // array of rows.
  void SetLigne(const TPlace& APlace, const void* ALigne) {
    TValeur& valeur = FValeurs[static_cast<size_t>(APlace.Indice)];
    if (APlace.Type == nullptr) {
      valeur.Info->CopierValeur(ALigne, valeur.Adresse(), true);
      return;
    }
    const TOperationsTableauDynamique& tableau = *APlace.Type->Tableau;
    tableau.SetLongueur(Adresse(APlace), 1);
    CopierValeur(ALigne, tableau.Elements(Adresse(APlace)), *APlace.Type->TypeElement);
  }
  std::vector<void*> Table() {
    std::vector<void*> table;
    for (TValeur& valeur : FValeurs) table.push_back(valeur.Adresse());
    return table;
  }
  // The call as the server's double prints it (out parameters left out).
  std::string Texte(const TDescriptionService& ADescription, const TDescriptionMethode& AMethode) {
    std::string texte;
    for (TValeur& valeur : FValeurs) {
      if (valeur.Declare == nullptr || valeur.Declare->Drapeau == DrapeauParametre::Out) continue;
      std::string element;
      if (valeur.Declare->TableauOuvert) {
        const auto* elements = static_cast<const uint8_t*>(valeur.Ouvert.PtrValeurs);
        for (int32_t e = 0; e <= valeur.Ouvert.TailleMoinsUn; ++e)
          element += (e != 0 ? "," : "") +
                     TDoublesServices::Valeur(elements + e * valeur.Declare->Type->Taille, valeur.Declare->Type);
        element = "[" + element + "]";
      } else {
        element = TDoublesServices::Valeur(valeur.Stockage.data(), valeur.Declare->Type);
      }
      texte += (texte.empty() ? "" : ",") + element;
    }
    return "DOUBLE " + VersUtf8(ADescription.Nom) + "." + VersUtf8(AMethode.Nom) + "(" + SurUneLigne(texte) + ")";
  }

 private:
  std::vector<TValeur> FValeurs;
};

int32_t IndiceParametre(const TDescriptionMethode& AMethode, const std::u16string& ANom) {
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i)
    if (AMethode.Parametres[i].Nom == ANom) return i + (AMethode.Resultat != nullptr ? 1 : 0);
  return -1;
}

bool EstNumero(const TTypeInfo* AType) { return AType != nullptr && AType->Kind == tkInteger && AType->Taille == 4; }

// The place a translation's path names ("A", "A.Champ", "A.Elements",
// "A.Champ.Elements"): the parameter, then each record field through the
// record's type information; AElements tells whether the path ends with
// the elements of an array. False when a step names nothing reachable.
bool Placer(const TDescriptionMethode& AMethode, const std::u16string& AChemin, TPlace& APlace, bool& AElements) {
  std::vector<std::u16string> etapes;
  for (size_t debut = 0;;) {
    const size_t point = AChemin.find(u'.', debut);
    etapes.push_back(AChemin.substr(debut, point - debut));
    if (point == std::u16string::npos) break;
    debut = point + 1;
  }
  APlace = TPlace{IndiceParametre(AMethode, etapes[0])};
  if (APlace.Indice < 0) return false;
  const TDescriptionParametre& parametre = AMethode.Parametres[APlace.Indice - (AMethode.Resultat != nullptr ? 1 : 0)];
  AElements = etapes.size() > 1 && etapes.back() == u"Elements";
  if (AElements) etapes.pop_back();
  if (parametre.TableauOuvert) return AElements && etapes.size() == 1;
  const TTypeInfo* type = parametre.Type;
  for (size_t e = 1; e < etapes.size(); ++e) {
    if (type == nullptr || type->Kind != tkRecord) return false;
    const TChampTypeInfo* champ = nullptr;
    for (int32_t c = 0; c < type->NombreChamps && champ == nullptr; ++c)
      if (etapes[e] == type->Champs[c].Nom) champ = &type->Champs[c];
    if (champ == nullptr) return false;
    APlace.Decalage += champ->Offset;
    type = champ->Type;
  }
  APlace.Type = type;
  return type != nullptr && (!AElements || (type->Kind == tkDynArray && type->Tableau != nullptr));
}

// One translated number sent: where it goes and the tables it names.
struct TEnvoi {
  TPlace Place;
  bool Elements = false;
  // Where the genre sits and the table of each genre value (one table and
  // no genre for a plain number).
  TPlace Genre;
  std::vector<TTableSuivie*> Tables;
};

// A number handed back (an out parameter, or the elements of an out
// dynamic array) and the numbers the server's double answers with: its row
// of the lowest ident, and 0 after it in an array.
struct TRetour {
  TPlace Place;
  bool Elements = false;
  TTableSuivie* Table = nullptr;
};

// A whole row sent: the parameter, or the one element of its dynamic array
// of rows, and its table.
struct TArticleEnvoye {
  TPlace Place;
  TTableSuivie* Table = nullptr;
};

// The references of a client's row as the server holds them: a number
// becomes the server's number of the same ident (a table the client's copy
// left alone has the same numbers on both sides); an ident stays.
struct TTraductionServeur {
  const std::map<TXiClientServeur_*, std::unique_ptr<TTableSuivie>>* Suivies = nullptr;
  bool Inconnue = false;

  static uint32_t Traduire(uint32_t AValeur, TXiClientServeur_* ADestination, bool AParIdent, void* AData) {
    auto& traduction = *static_cast<TTraductionServeur*>(AData);
    if (AValeur == 0) return 0;
    const auto suivie = traduction.Suivies->find(ADestination);
    const uint32_t ident = ADestination->GetIdentDeNumero(AValeur);
    if (suivie == traduction.Suivies->end()) return AParIdent ? ident : AValeur;
    const auto numero = suivie->second->NumerosServeur.find(ident);
    if (numero == suivie->second->NumerosServeur.end()) {
      traduction.Inconnue = true;
      return 0;
    }
    return AParIdent ? ident : numero->second;
  }
};

// The row as its stored form gives it back (what a whole row parameter
// brings to the other side: the fields kept in memory only are not part of
// it), read into AVers.
void LireCommeStocke(TNetXi* ANetXi, IContexteSerialisation* AContexte, const void* ADe, void* AVers) {
  TMemoryStream flux;
  {
    TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
    ecrivain.SetContexte(AContexte);
    ANetXi->EcrireArticleDansFormateur(ADe, &ecrivain);
  }
  flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  lecteur.SetContexte(AContexte);
  ANetXi->LireArticleDepuisFormateur(AVers, &lecteur);
}

class TraductionsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  void AvantListe() override {
    std::vector<std::string> lignes;
    ASSERT_EQ(FCopies.Commander("doubles", lignes), "OK");
  }

  TTableSuivie* Suivie(TFonctionClasse AClasse) {
    if (AClasse == nullptr) return nullptr;
    TXiClientServeur_* table = FBase->GetTable(AClasse());
    if (table == nullptr) return nullptr;
    auto& suivie = FSuivies[table];
    if (suivie == nullptr) {
      suivie = std::make_unique<TTableSuivie>();
      suivie->Table = table;
      Permuter(*suivie);
    }
    return suivie.get();
  }

  // The server's idents of every followed table, by name.
  std::vector<std::string> IdentsServeur() {
    std::vector<std::string> lignes;
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i) {
      TNetXi* netXi = FCopies.NetBase->GetNetXi(i);
      if (FSuivies.count(static_cast<TXiClientServeur_*>(netXi->GetXi())) == 0) continue;
      std::vector<std::string> sortie;
      EXPECT_EQ(FCopies.Commander("idents " + VersUtf8(netXi->GetNom()), sortie), "OK");
      for (const std::string& ligne : LignesServeur())
        if (ligne.rfind("IDENTS ", 0) == 0) lignes.push_back(ligne);
    }
    return lignes;
  }

  TNetXi* NetXi(const TXi* ATable) const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) return FCopies.NetBase->GetNetXi(i);
    return nullptr;
  }

  std::map<TXiClientServeur_*, std::unique_ptr<TTableSuivie>> FSuivies;
};

// The message of the exception ACall raises, "" when none.
template <class F>
std::string Leve(F ACall) {
  try {
    ACall();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  } catch (...) {
    return "exception d'une autre classe";
  }
  return "";
}

TEST_F(TraductionsServeurSimule, ChaqueNumeroTraduitAllerEtRetour) {
  DeclarerServicesInterfaces();
  // The tables first: every copy is set before any call.
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    for (int32_t m = 0; m < description.NombreMethodes; ++m)
      for (int32_t t = 0; t < description.Methodes[m].NombreTraductions; ++t)
        for (int32_t k = 0; k < description.Methodes[m].Traductions[t].NombreTables; ++k)
          Suivie(description.Methodes[m].Traductions[t].Tables[k]);
  }
  LignesServeur();
  const std::vector<std::string> serveurAvant = IdentsServeur();
  int32_t permutees = 0;
  for (const auto& [table, suivie] : FSuivies) permutees += suivie->Permutee ? 1 : 0;
  ASSERT_GT(permutees, 0);

  const IPtr<IContexteSerialisation> contexte(new TContexteSerialisationNetBase(FCopies.NetBase));
  int32_t interfaces = 0, envois = 0, retours = 0, differents = 0, articles = 0;
  std::set<std::string> sansProxy, locales, nonTraites, refusees;
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    const std::string nom = VersUtf8(description.Nom);
    bool traduit = false;
    for (int32_t m = 0; m < description.NombreMethodes; ++m)
      traduit = traduit || description.Methodes[m].NombreTraductions > 0;
    if (!traduit) continue;
    if (!FListe->ProxyRecense(description.Guid)) {
      sansProxy.insert(nom);
      continue;
    }
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(FListe->Proxy(description.Guid).get());
    IPtr<IInterface> implementation;
    if (proxy) proxy->GetImplementation(implementation);
    const IPtr<IAppelService> appel = Supports<IAppelService>(proxy.get());
    // A service the client runs itself in the server's place never crosses
    // the link.
    if (implementation || !appel) {
      locales.insert(nom);
      continue;
    }
    ++interfaces;
    IPtr<TProxyAutoServiceInvocable> local(new TProxyAutoServiceInvocable(description, FBase));
    for (int32_t m = 0; m < description.NombreMethodes; ++m) {
      const TDescriptionMethode& methode = description.Methodes[m];
      const std::string nomMethode = nom + "." + VersUtf8(methode.Nom);
      std::vector<TEnvoi> envoisMethode;
      std::vector<TRetour> retoursMethode;
      std::vector<TArticleEnvoye> articlesMethode;
      for (int32_t t = 0; t < methode.NombreTraductions; ++t) {
        const TDescriptionTraduction& traduction = methode.Traductions[t];
        const std::u16string chemin(traduction.Chemin);
        if (chemin == u"Result" && methode.Resultat == &TypeInfo_Cardinal) {
          retoursMethode.push_back({TPlace{0, 0, &TypeInfo_Cardinal}, false, Suivie(traduction.Tables[0])});
          continue;
        }
        // The numbers of an array answered.
        if (chemin == u"Result.Elements" && methode.Resultat != nullptr && methode.Resultat->Kind == tkDynArray &&
            EstNumero(methode.Resultat->TypeElement)) {
          retoursMethode.push_back({TPlace{0, 0, methode.Resultat}, true, Suivie(traduction.Tables[0])});
          continue;
        }
        TPlace place;
        bool elements = false;
        const bool atteinte = Placer(methode, chemin, place, elements);
        const TDescriptionParametre* parametre =
            place.Indice < 0 ? nullptr : &methode.Parametres[place.Indice - (methode.Resultat != nullptr ? 1 : 0)];
        if (traduction.Genre == GenreTraduction::Article) {
          // A whole row travels in every call below: a row of the client's
          // whose references the server holds, as the server holds it
          // (alone in its array for an array of rows).
          const bool ligne = atteinte && place.Decalage == 0 && place.Type != nullptr &&
                             (elements ? place.Type->TypeElement != nullptr && place.Type->TypeElement->Kind == tkRecord
                                       : place.Type == parametre->Type);
          if (!ligne) {
            nonTraites.insert(nomMethode + " " + VersUtf8(chemin));
            continue;
          }
          if (!elements) place.Type = nullptr;
          articlesMethode.push_back({place, Suivie(traduction.Tables[0])});
          continue;
        }
        // A number, or numbers in an array (open, or dynamic: its elements
        // numbers).
        const bool numero = atteinte && (elements ? place.Type == nullptr || EstNumero(place.Type->TypeElement)
                                                  : EstNumero(place.Type));
        if (!numero) {
          nonTraites.insert(nomMethode + " " + VersUtf8(chemin));
          continue;
        }
        if (parametre->Drapeau == DrapeauParametre::Out) {
          if (elements && place.Type == nullptr) {
            nonTraites.insert(nomMethode + " " + VersUtf8(chemin));
            continue;
          }
          retoursMethode.push_back({place, elements, Suivie(traduction.Tables[0])});
          continue;
        }
        TEnvoi envoi;
        envoi.Place = place;
        envoi.Elements = elements;
        for (int32_t k = 0; k < traduction.NombreTables; ++k) envoi.Tables.push_back(Suivie(traduction.Tables[k]));
        if (traduction.Genre == GenreTraduction::NumeroGenre) {
          bool genreElements = false;
          if (!Placer(methode, traduction.ParametreGenre, envoi.Genre, genreElements) || genreElements ||
              (envoi.Genre.Type->Kind != tkEnumeration && envoi.Genre.Type->Kind != tkInteger)) {
            nonTraites.insert(nomMethode + " " + VersUtf8(chemin) + " (genre " + VersUtf8(traduction.ParametreGenre) +
                              ")");
            continue;
          }
        }
        envoisMethode.push_back(envoi);
      }
      if (envoisMethode.empty() && retoursMethode.empty() && articlesMethode.empty()) continue;
      // The row each whole-row parameter sends, and as the server gets it.
      struct TLigneEnvoyee {
        TPlace Place;
        TXiClientServeur_* Table;
        void* Client;
        void* Serveur;
      };
      std::vector<TLigneEnvoyee> lignesEnvoyees;
      bool sansLigne = false, ligneParDefaut = false;
      for (const TArticleEnvoye& article : articlesMethode) {
        TXiClientServeur_* table = article.Table != nullptr ? article.Table->Table : nullptr;
        if (table == nullptr) {
          sansLigne = true;
          continue;
        }
        TLigneEnvoyee ligne{article.Place, table, table->AllouerBufferTmp(true), table->AllouerBufferTmp(true)};
        bool trouvee = false;
        for (const auto& [numero, ident] : article.Table->IdentsClient) {
          if (article.Table->NumerosServeur.count(ident) == 0) continue;
          table->CopierArticle(numero, ligne.Client);
          table->LibererBufferTmp(ligne.Serveur, true);
          ligne.Serveur = table->AllouerBufferTmp(true);
          LireCommeStocke(NetXi(table), contexte.get(), ligne.Client, ligne.Serveur);
          TTraductionServeur traduction{&FSuivies};
          table->TraduireReferences(ligne.Serveur, false, &TTraductionServeur::Traduire, &traduction);
          if ((trouvee = !traduction.Inconnue)) break;
        }
        // An empty table, or one whose every row names a row the server
        // does not know (the re-identified third row of a followed table,
        // as a level that all the rows share may be): its default row.
        if (!trouvee) {
          // Both sides' default rows stamped at one instant: a row whose
          // defaults hold the time of its making (a base information's
          // date) would otherwise differ by the time between the two.
          FixerHorloge(Now());
          table->InitialiserArticle(ligne.Client);
          table->InitialiserArticle(ligne.Serveur);
          LibererHorloge();
          // Its references (built-in rows of other tables, such as a link's
          // default alternation and period) arrive as the server's numbers
          // of their idents.
          TTraductionServeur traduction{&FSuivies};
          table->TraduireReferences(ligne.Serveur, false, &TTraductionServeur::Traduire, &traduction);
          trouvee = ligneParDefaut = true;
        }
        lignesEnvoyees.push_back(ligne);
        sansLigne = sansLigne || !trouvee;
      }
      const auto libererLignes = [&] {
        for (const TLigneEnvoyee& ligne : lignesEnvoyees) {
          ligne.Table->LibererBufferTmp(ligne.Client, true);
          ligne.Table->LibererBufferTmp(ligne.Serveur, true);
        }
      };
      if (sansLigne) {
        libererLignes();
        nonTraites.insert(nomMethode + " (aucune ligne entière à envoyer)");
        continue;
      }
      ++articles;
      TInfoMethodeServiceInvocable* info = local->Methode(m + 3);
      ASSERT_NE(info, nullptr) << nomMethode;

      // One call: the numbers set, what the server must print (empty: the
      // call must raise "Article inexistant", on either side, and print
      // nothing).
      const auto appeler = [&](const std::string& ACas, const std::function<void(TArguments&)>& APreparer,
                               const std::function<void(TArguments&)>& AAttendu, bool ALeve) {
        TArguments arguments(*info, methode);
        for (const TEnvoi& autre : envoisMethode)
          if (autre.Elements) arguments.SetElements(autre.Place, {});
        APreparer(arguments);
        for (const TLigneEnvoyee& ligne : lignesEnvoyees) arguments.SetLigne(ligne.Place, ligne.Client);
        std::string attendu;
        if (!ALeve) {
          TArguments cote(*info, methode);
          for (const TEnvoi& autre : envoisMethode)
            if (autre.Elements) cote.SetElements(autre.Place, {});
          APreparer(cote);
          for (const TLigneEnvoyee& ligne : lignesEnvoyees) cote.SetLigne(ligne.Place, ligne.Serveur);
          AAttendu(cote);
          attendu = cote.Texte(description, methode);
        }
        std::vector<void*> table = arguments.Table();
        const std::string message = Leve([&] { appel->Appeler(m, table.data()); });
        const std::vector<std::string> lignes = Debutant(LignesServeur(), "DOUBLE ");
        // The default row of a table the base leaves empty, which its
        // stored form refuses (a reference to no row), cannot travel: the
        // method's other cases cannot either. The sending side refuses it,
        // or, where the stored form writes a required reference 0 as 0, the
        // receiving side, before the server's service sees it.
        if (ligneParDefaut && (message.rfind("Erreur conversion sérialisation ", 0) == 0 ||
                               message.rfind("Erreur conversion déserialisation ", 0) == 0)) {
          EXPECT_EQ(lignes, std::vector<std::string>{}) << nomMethode << " " << ACas;
          refusees.insert(nomMethode);
          return;
        }
        if (ALeve) {
          EXPECT_NE(message.find("Article inexistant"), std::string::npos)
              << nomMethode << " " << ACas << ": " << message;
          EXPECT_EQ(lignes, std::vector<std::string>{}) << nomMethode << " " << ACas;
          return;
        }
        EXPECT_EQ(message, "") << nomMethode << " " << ACas;
        EXPECT_EQ(lignes, std::vector<std::string>{attendu}) << nomMethode << " " << ACas;
        // The numbers handed back: the client's own number of the row the
        // server answered with, its lowest ident.
        for (const TRetour& retour : retoursMethode) {
          if (retour.Table == nullptr) continue;
          const uint32_t ident = retour.Table->NumerosServeur.empty() ? 0 : retour.Table->NumerosServeur.begin()->first;
          const uint32_t client = ident == 0 ? 0 : retour.Table->NumeroClient(ident);
          const std::vector<uint32_t> elements =
              ident == 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{client, 0};
          if (retour.Elements)
            EXPECT_EQ(arguments.Elements(retour.Place), elements) << nomMethode << " " << ACas << " retour";
          else
            EXPECT_EQ(arguments.Numero(retour.Place), client) << nomMethode << " " << ACas << " retour";
          ++retours;
        }
      };

      // Every number sent as 0 (and every array empty) first.
      appeler(
          "zéros", [](TArguments&) {}, [](TArguments&) {}, false);
      if (refusees.count(nomMethode) != 0) {
        libererLignes();
        continue;
      }
      for (const TEnvoi& envoi : envoisMethode) {
        for (int32_t genre = 0; genre < static_cast<int32_t>(envoi.Tables.size()); ++genre) {
          TTableSuivie* suivie = envoi.Tables[static_cast<size_t>(genre)];
          if (suivie == nullptr) continue;
          const std::string cas = "genre " + std::to_string(genre) + " " + VersUtf8(Chaine(suivie->Table->ClassName()));
          const auto poser = [&](TArguments& A, std::vector<uint32_t> ANumeros) {
            if (envoi.Genre.Indice >= 0) A.SetGenre(envoi.Genre, static_cast<uint8_t>(genre));
            if (envoi.Elements)
              A.SetElements(envoi.Place, ANumeros);
            else
              A.SetNumero(envoi.Place, ANumeros[0]);
          };
          const auto serveur = [&](uint32_t ANumero) -> uint32_t {
            return ANumero == 0 ? 0 : suivie->NumerosServeur.at(suivie->IdentsClient.at(ANumero));
          };
          const uint32_t premiere = suivie->Commune(0), seconde = suivie->Commune(1);
          if (premiere != 0) {
            const std::vector<uint32_t> numeros =
                envoi.Elements ? std::vector<uint32_t>{premiere, 0, seconde} : std::vector<uint32_t>{premiere};
            std::vector<uint32_t> recus;
            for (uint32_t numero : numeros) recus.push_back(numero == 0 ? 0 : serveur(numero));
            differents += recus[0] != numeros[0] ? 1 : 0;
            appeler(
                cas + " ligne commune", [&](TArguments& A) { poser(A, numeros); },
                [&](TArguments& A) { poser(A, recus); }, false);
            ++envois;
          }
          appeler(
              cas + " sans ligne", [&](TArguments& A) { poser(A, {suivie->SansLigne()}); }, {}, true);
          if (suivie->Inconnue() != 0)
            appeler(
                cas + " ident inconnu du serveur", [&](TArguments& A) { poser(A, {suivie->Inconnue()}); }, {}, true);
        }
      }
      libererLignes();
    }
  }
  EXPECT_GT(interfaces, 40);
  EXPECT_GT(envois, 100);
  EXPECT_GT(differents, 50);
  EXPECT_GT(retours, 0);
  EXPECT_GT(articles, 0);
  EXPECT_EQ(sansProxy, std::set<std::string>{});
  // Every translation declared is walked: a path this test cannot reach
  // (a shape of parameter it does not know) is named here.
  EXPECT_EQ(nonTraites, std::set<std::string>{});
  // Neither copy changed.
  for (const auto& [table, suivie] : FSuivies)
    EXPECT_EQ(suivie->Lire(), suivie->IdentsClient) << VersUtf8(Chaine(table->ClassName()));
  EXPECT_EQ(IdentsServeur(), serveurAvant);
  std::cout << "interfaces " << interfaces << " envois " << envois << " differents " << differents << " retours "
            << retours << " lignes entières " << articles << " tables permutees " << permutees << "/" << FSuivies.size()
            << " locales " << locales.size() << " lignes vides refusées " << refusees.size() << "\n";
}

// ---- a local-only service called from the main server

// A service registered local-only under the local interface of the letters
// sent; it offers no method of its own (the call never reaches it).
class TServiceLocalSeulEssai final : public TServiceCP {
 public:
  using TServiceCP::TServiceCP;
  void EnregistrerProxies() override { EnregistrerLocal(IServiceLettreEnvoyeeLocal::IID); }
};

class ServiceLocalSeulServeurSimule : public ServicesServeurSimuleEssai {};

TEST_F(ServiceLocalSeulServeurSimule, LAppelVenuDuServeurEstRefuseLeGetterDonneLObjet) {
  using namespace std::chrono_literals;
  auto* service = CreerService<TServiceLocalSeulEssai>(FListe, FBase);
  // The published base's list answers the main server's calls under its
  // identifier, as the interlocutor's other lists do.
  if (FListe->IdentifiantReseau() == TGUID{})
    FListe->SetIdentifiantReseau("{7D3C59A1-4B62-4E8F-9A17-2C5E8B0D4F63}"_guid);
  FConnexion.Interlocuteur->AjouterListeProxies(FListe);
  LignesServeur();
  const std::string commande = "invoquer 1 " + VersUtf8(GUIDToString(FListe->IdentifiantReseau())) + " " +
                               VersUtf8(GUIDToString(IServiceLettreEnvoyeeLocal::IID)) + " 3";
  ASSERT_EQ(FConnexion.Serveur.Commande(commande), "OK");
  // The client runs the order as it comes (the wait runs its event loop),
  // the server writes its reply.
  const std::string reponse = FConnexion.Serveur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau", 20s);
  FConnexion.Interlocuteur->RetirerListeProxies(FListe);
  EXPECT_NE(reponse.find("classe=TOrdreDeclencherException"), std::string::npos) << reponse;
  EXPECT_NE(reponse.find(" message=L'invocation à distance n'est pas autorisée pour ce type de service"),
            std::string::npos)
      << reponse;
  // Here, the getter gives the object itself.
  EXPECT_EQ(FListe->GetProxy(IServiceLettreEnvoyeeLocal::IID).get(), service->CommeInterface());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace TraductionsServeurSimuleTest
