#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/SerialisateurParametre.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "foundation/SerialisationAuto.h"
#include "foundation/tests/FormatterSections.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

namespace InfoParametreServiceInvocableTest {

namespace {

// An object that travels in the complete form; the count of live instances
// shows which side frees what.
class TObjetEssaiAppel : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TObjetEssaiAppel, TObjetSerialisable);

 public:
  explicit TObjetEssaiAppel(bool ALiberationAuto = false, int32_t AValeur = 0)
      : TObjetSerialisable(ALiberationAuto), FValeur(AValeur) {
    ++Vivants;
  }
  ~TObjetEssaiAppel() override { --Vivants; }
  void Serialiser(IFormatter* AFormatter, const TFSComplet*) override { AFormatter->WriteInteger(FValeur); }
  void Deserialiser(IFormatter* AFormatter, const TFSComplet*) override { AFormatter->ReadInteger(FValeur); }

  int32_t FValeur;
  static inline int Vivants = 0;
};
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TObjetEssaiAppel, TObjetSerialisable, new TObjetEssaiAppel(false))
MK_TYPEINFO_CLASSE(TObjetEssaiAppel);

struct TypeMesure {
  uint8_t Code;
  double Valeur;
  Chaine Libelle;
  TObjetEssaiAppel* Objet;
};
MK_TYPEINFO_RECORD(TypeMesure, MK_CHAMP(TypeMesure, Code, &TypeInfo_Byte),
                   MK_CHAMP(TypeMesure, Valeur, &TypeInfo_Double), MK_CHAMP(TypeMesure, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMesure, Objet, &TypeInfo_TObjetEssaiAppel));

struct TypeLigne {
  int32_t Numero;
  int32_t Rang;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeLigne, MK_CHAMP(TypeLigne, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeLigne, Rang, &TypeInfo_Integer), MK_CHAMP(TypeLigne, Nom, &TypeInfo_String));
using TypeLignes = TDynArray<TypeLigne>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeLignes, &TypeInfo_TypeLigne);

// The service, as its implementation and its callers see it.
class IServiceEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2D5C3E0A-8B4F-4E61-9A7C-1F0B6D2E8C43}"_guid;
  virtual int32_t Calculer(int32_t ANombre, const Chaine& ANom, const TypeMesure& AMesure, TOpenArray<int32_t> AValeurs,
                           TObjetEssaiAppel* AObjet, int32_t& ACompteur, Chaine& ATexte, TypeMesure& ASortie,
                           TObject*& ANouveau) = 0;

 protected:
  ~IServiceEssai() = default;
};

class TServiceEssai : public TObjetInterfacable, public IServiceEssai {
 public:
  int32_t Calculer(int32_t ANombre, const Chaine& ANom, const TypeMesure& AMesure, TOpenArray<int32_t> AValeurs,
                   TObjetEssaiAppel* AObjet, int32_t& ACompteur, Chaine& ATexte, TypeMesure& ASortie,
                   TObject*& ANouveau) override {
    for (int32_t v : AValeurs) ACompteur += v;
    ATexte = ANom + u"!";
    ASortie.Code = static_cast<uint8_t>(AMesure.Code + 1);
    ASortie.Valeur = AMesure.Valeur * 2;
    ASortie.Libelle = AMesure.Libelle + u"?";
    ASortie.Objet = new TObjetEssaiAppel(false, AMesure.Objet->FValeur + 1);
    AObjet->FValeur += 100;
    ANouveau = new TObjetEssaiAppel(false, 42);
    return ANombre * 2 + AValeurs.Length();
  }
};

// A method described by hand, as the link describes one: the result returned
// directly first (mode 2, position 0), then the parameters in order, each
// with the serialiser its type calls for; positions run from 8, a by-address
// slot holds a pointer, any other one GetTailleDansCadre bytes, each slot
// aligned for the C++ value it holds.
struct TParametreDecrit {
  const char16_t* Nom;
  uint8_t Mode;
  const TTypeInfo* Type;
  bool TableauOuvert = false;
};

struct TMethodeDecrite {
  std::unique_ptr<TListeInfoParametresServiceInvocable> Parametres =
      std::make_unique<TListeInfoParametresServiceInvocable>();
  int32_t TailleCadre = 0;
};

TMethodeDecrite DecrireMethode(const TTypeInfo* AResultat, std::initializer_list<TParametreDecrit> AParametres) {
  TMethodeDecrite methode;
  auto& liste = *methode.Parametres;
  liste.SetNombre(static_cast<int32_t>(AParametres.size()) + (AResultat != nullptr ? 1 : 0));
  int32_t i = 0;
  if (AResultat != nullptr) {
    TInfoParametreServiceInvocable* resultat = liste.GetParametre(i++);
    resultat->FNom = resultat->FNomComplet = u"Result";
    resultat->FMode = 2;
    resultat->SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"Result", AResultat, nullptr).get());
  }
  int32_t position = 8;
  for (const TParametreDecrit& p : AParametres) {
    TInfoParametreServiceInvocable* parametre = liste.GetParametre(i++);
    parametre->FNom = parametre->FNomComplet = p.Nom;
    parametre->FMode = p.Mode;
    parametre->SetSerialisateur((p.TableauOuvert
                                     ? SerialisationAuto::CreerSerialisateurTableauOuvert(p.Nom, p.Type, nullptr)
                                     : SerialisationAuto::CreerSerialisateur(p.Nom, p.Type, nullptr))
                                    .get());
    position = (position + 7) / 8 * 8;
    parametre->FPosition = position;
    position += (p.Mode & kModeParAdresse) != 0 ? static_cast<int32_t>(sizeof(void*)) : parametre->GetTailleDansCadre();
  }
  methode.TailleCadre = (position + 7) / 8 * 8;
  return methode;
}

// The containers of a call: one per description of the tree.
void CreerConteneurs(TListeInfoParametresServiceInvocable& AListe, TGestionnaireConteneurs& AGestionnaire) {
  TInfosParametresParNomComplet parNom;
  AListe.EnregistrerParNomComplet(&parNom);
  for (TInfoParametreServiceInvocable* d : parNom.Parametres()) AGestionnaire.GetOrCreate(d);
}

std::unique_ptr<TBinaryFormatter> Formatter(TMemoryStream& AFlux) {
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &AFlux, false, nullptr);
}

using TReseau = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>;

// The calling side: the request from the frame, then the reply into it.
void Invoquer(TListeInfoParametresServiceInvocable& AListe, uint8_t* ACadre, int32_t ATaille, const TReseau& AReseau) {
  TGestionnaireConteneurs gestionnaire;
  CreerConteneurs(AListe, gestionnaire);
  TMemoryStream requete;
  auto ecrivain = Formatter(requete);
  for (int32_t i = 0; i < AListe.GetNombre(); ++i) {
    TInfoParametreServiceInvocable* d = AListe.GetParametre(i);
    if ((d->FMode & kModeEnvoye) == 0) continue;
    TConteneurParametre* c = gestionnaire.GetOrCreate(d);
    d->AvantEnvoi(ACadre, ATaille, c);
    d->CopierValeur(d->GetAdresseDansCadre(ACadre), c->FAdresseValeur, false);
    d->SerialiserValeur(c, ecrivain.get(), false);
  }
  TBytesStream reponse(AReseau(requete.Octets()));
  auto lecteur = Formatter(reponse);
  for (int32_t i = AListe.GetNombre() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* d = AListe.GetParametre(i);
    if ((d->FMode & kModeRetourne) == 0) continue;
    TConteneurParametre* c = gestionnaire.GetOrCreate(d);
    d->DeserialiserValeur(c, lecteur.get(), d->EstEnPlace());
    d->CopierValeur(c->FAdresseValeur, d->GetAdresseDansCadre(ACadre), false);
    d->ApresReception(ACadre, ATaille, c);
  }
  EXPECT_EQ(reponse.GetPosition(), reponse.GetSize()) << "reply read whole";
  for (int32_t i = AListe.GetNombre() - 1; i >= 0; --i)
    AListe.GetParametre(i)->InitialiserConteneur(gestionnaire.GetOrCreate(AListe.GetParametre(i)), false);
}

// The dispatching side: the frame from the request, the implementation, the
// reply from the containers. AResultatDirect: the first description is a
// result returned directly, which the implementation leaves at frame + 0.
std::vector<uint8_t> Repondre(TListeInfoParametresServiceInvocable& AListe, int32_t ATaille, bool AResultatDirect,
                              const std::vector<uint8_t>& ARequete,
                              const std::function<void(uint8_t*)>& AImplementation) {
  TGestionnaireConteneurs gestionnaire;
  CreerConteneurs(AListe, gestionnaire);
  std::vector<uint64_t> cadreAligne(static_cast<size_t>(ATaille) / 8 + 1);
  auto* cadre = reinterpret_cast<uint8_t*>(cadreAligne.data());
  TBytesStream requete(ARequete);
  auto lecteur = Formatter(requete);
  std::vector<TInfoParametreServiceInvocable*> valeursDansCadre;
  for (int32_t i = 0; i < AListe.GetNombre(); ++i) {
    TInfoParametreServiceInvocable* d = AListe.GetParametre(i);
    TConteneurParametre* c = gestionnaire.GetOrCreate(d);
    if ((d->FMode & kModeEnvoye) != 0) d->DeserialiserValeur(c, lecteur.get(), false);
    if ((d->FMode & kModeParAdresse) != 0) {
      d->SetAdresseDansCadre(cadre, c->FAdresseValeur);
    } else {
      d->ConstruireValeur(cadre + d->FPosition);
      valeursDansCadre.push_back(d);
      d->CopierValeur(c->FAdresseValeur, cadre + d->FPosition, false);
    }
  }
  EXPECT_EQ(requete.GetPosition(), requete.GetSize()) << "request read whole";
  AImplementation(cadre);
  if (AResultatDirect) {
    TInfoParametreServiceInvocable* resultat = AListe.GetParametre(0);
    resultat->CopierValeur(cadre, gestionnaire.GetOrCreate(resultat)->FAdresseValeur, false);
  }
  for (TInfoParametreServiceInvocable* d : valeursDansCadre) d->DetruireValeur(cadre + d->FPosition);
  TMemoryStream reponse;
  auto ecrivain = Formatter(reponse);
  for (int32_t i = AListe.GetNombre() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* d = AListe.GetParametre(i);
    if ((d->FMode & kModeRetourne) != 0)
      d->SerialiserValeur(gestionnaire.GetOrCreate(d), ecrivain.get(), d->EstEnPlace());
  }
  for (int32_t i = 0; i < AListe.GetNombre(); ++i)
    AListe.GetParametre(i)->InitialiserConteneur(gestionnaire.GetOrCreate(AListe.GetParametre(i)), true);
  return reponse.Octets();
}

template <class T>
T& Valeur(uint8_t* ACadre, int32_t APosition) {
  return *std::launder(reinterpret_cast<T*>(ACadre + APosition));
}

template <class T>
T& Pointee(uint8_t* ACadre, int32_t APosition) {
  void* adresse = nullptr;
  std::memcpy(&adresse, ACadre + APosition, sizeof adresse);
  return *static_cast<T*>(adresse);
}

class InfoParametreServiceInvocableAppel : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerSerialisateursParametre();
    TObjetEssaiAppel::GetMetaInfoClasse();
  }
};

TEST_F(InfoParametreServiceInvocableAppel, UnAppelAllerRetourRendTousLesParametres) {
  TMethodeDecrite methode = DecrireMethode(&TypeInfo_Integer, {{u"ANombre", 1, &TypeInfo_Integer},
                                                               {u"ANom", 5, &TypeInfo_String},
                                                               {u"AMesure", 5, &TypeInfo_TypeMesure},
                                                               {u"AValeurs", 1, &TypeInfo_Integer, true},
                                                               {u"AObjet", 3, &TypeInfo_TObjetEssaiAppel},
                                                               {u"ACompteur", 7, &TypeInfo_Integer},
                                                               {u"ATexte", 6, &TypeInfo_String},
                                                               {u"ASortie", 6, &TypeInfo_TypeMesure},
                                                               {u"ANouveau", 6, &TypeInfo_TObjetEssaiAppel}});
  TListeInfoParametresServiceInvocable& liste = *methode.Parametres;
  auto pos = [&](const char16_t* ANom) { return liste.Trouver(ANom)->FPosition; };
  // Positions run from 8; an Integer by value takes 4 bytes, a pointer 8.
  EXPECT_EQ(pos(u"Result"), 0);
  EXPECT_EQ(pos(u"ANombre"), 8);
  EXPECT_EQ(pos(u"ANom"), 16);
  EXPECT_EQ(pos(u"AMesure"), 24);
  EXPECT_EQ(pos(u"AValeurs"), 32);
  EXPECT_EQ(pos(u"AObjet"), 48);
  // The record's first field, a Byte, has a place of 8 bytes up to the
  // double, and travels as its own byte.
  EXPECT_EQ(SerialisationAuto::LireInfoEnregistrement(&TypeInfo_TypeMesure).InfoChamps[0].Taille, 8);
  auto* mesure = static_cast<TSerialisateurParametreRecord*>(liste.Trouver(u"AMesure")->GetSerialisateur());
  EXPECT_EQ(mesure->FChamps->GetParametre(0)->GetTaille(), 1);
  EXPECT_EQ(liste.Trouver(u"amesure.valeur")->FNomComplet, u"AMesure.Valeur");

  // The calling side's values and frame.
  TObjetEssaiAppel objet(false, 7);
  TObjetEssaiAppel objetMesure(false, 20);
  const int vivantsAvant = TObjetEssaiAppel::Vivants;
  const Chaine nom = u"Paul";
  const TypeMesure entree{3, 1.25, u"cm", &objetMesure};
  const int32_t valeurs[] = {10, 20, 30};
  int32_t compteur = 5;
  Chaine texte = u"ancien";
  TypeMesure sortie{};
  TObject* nouveau = nullptr;
  std::vector<uint64_t> cadreAligne(static_cast<size_t>(methode.TailleCadre) / 8 + 1);
  auto* cadre = reinterpret_cast<uint8_t*>(cadreAligne.data());
  Valeur<int32_t>(cadre, pos(u"ANombre")) = 4;
  liste.Trouver(u"ANom")->SetAdresseDansCadre(cadre, const_cast<Chaine*>(&nom));
  liste.Trouver(u"AMesure")->SetAdresseDansCadre(cadre, const_cast<TypeMesure*>(&entree));
  Valeur<TypeTableauOuvert>(cadre, pos(u"AValeurs")) = TypeTableauOuvert{const_cast<int32_t*>(valeurs), 2};
  Valeur<TObject*>(cadre, pos(u"AObjet")) = &objet;
  liste.Trouver(u"ACompteur")->SetAdresseDansCadre(cadre, &compteur);
  liste.Trouver(u"ATexte")->SetAdresseDansCadre(cadre, &texte);
  liste.Trouver(u"ASortie")->SetAdresseDansCadre(cadre, &sortie);
  liste.Trouver(u"ANouveau")->SetAdresseDansCadre(cadre, &nouveau);

  // The dispatching side has descriptions of its own.
  TMethodeDecrite repondeur = DecrireMethode(&TypeInfo_Integer, {{u"ANombre", 1, &TypeInfo_Integer},
                                                                 {u"ANom", 5, &TypeInfo_String},
                                                                 {u"AMesure", 5, &TypeInfo_TypeMesure},
                                                                 {u"AValeurs", 1, &TypeInfo_Integer, true},
                                                                 {u"AObjet", 3, &TypeInfo_TObjetEssaiAppel},
                                                                 {u"ACompteur", 7, &TypeInfo_Integer},
                                                                 {u"ATexte", 6, &TypeInfo_String},
                                                                 {u"ASortie", 6, &TypeInfo_TypeMesure},
                                                                 {u"ANouveau", 6, &TypeInfo_TObjetEssaiAppel}});
  TListeInfoParametresServiceInvocable& r = *repondeur.Parametres;
  auto rpos = [&](const char16_t* ANom) { return r.Trouver(ANom)->FPosition; };
  TServiceEssai service;
  std::vector<uint8_t> requeteVue, reponseVue;
  int vivantsPendantAppel = 0;
  Invoquer(liste, cadre, methode.TailleCadre, [&](const std::vector<uint8_t>& ARequete) {
    requeteVue = ARequete;
    reponseVue = Repondre(r, repondeur.TailleCadre, true, ARequete, [&](uint8_t* ACadre) {
      const auto& tableau = Valeur<TypeTableauOuvert>(ACadre, rpos(u"AValeurs"));
      TObject* objetRecu = Valeur<TObject*>(ACadre, rpos(u"AObjet"));
      Valeur<int32_t>(ACadre, 0) = service.Calculer(
          Valeur<int32_t>(ACadre, rpos(u"ANombre")), Pointee<Chaine>(ACadre, rpos(u"ANom")),
          Pointee<TypeMesure>(ACadre, rpos(u"AMesure")),
          TOpenArray<int32_t>(static_cast<const int32_t*>(tableau.PtrValeurs), tableau.TailleMoinsUn + 1),
          dynamic_cast<TObjetEssaiAppel*>(objetRecu), Pointee<int32_t>(ACadre, rpos(u"ACompteur")),
          Pointee<Chaine>(ACadre, rpos(u"ATexte")), Pointee<TypeMesure>(ACadre, rpos(u"ASortie")),
          Pointee<TObject*>(ACadre, rpos(u"ANouveau")));
      vivantsPendantAppel = TObjetEssaiAppel::Vivants;
    });
    return reponseVue;
  });

  // The request: the sent values in declaration order, ANombre first, then
  // ANom, then AMesure: Code (1 byte, its gap not written), Valeur, Libelle.
  ASSERT_GE(requeteVue.size(), 27u);
  EXPECT_EQ(Hex(TBytesStream(std::vector<uint8_t>(requeteVue.begin(), requeteVue.begin() + 27))),
            "04000000"
            "04000000" "5061756C"
            "03" "000000000000F43F" "02000000" "636D");
  // The reply: the returned values in reverse order: ANouveau first (its
  // class name), the result last.
  const std::string reponseHex = Hex(TBytesStream(reponseVue));
  EXPECT_EQ(reponseHex.substr(0, 8 + 2 * 16),
            "10000000" + Hex(TBytesStream(std::vector<uint8_t>(
                             {'T', 'O', 'B', 'J', 'E', 'T', 'E', 'S', 'S', 'A', 'I', 'A', 'P', 'P', 'E', 'L'}))));
  EXPECT_EQ(reponseHex.substr(reponseHex.size() - 8), "0B000000");

  // What the caller sees.
  EXPECT_EQ(Valeur<int32_t>(cadre, 0), 4 * 2 + 3);
  EXPECT_EQ(compteur, 65);
  EXPECT_EQ(texte, u"Paul!");
  EXPECT_EQ(sortie.Code, 4);
  EXPECT_EQ(sortie.Valeur, 2.5);
  EXPECT_EQ(sortie.Libelle, u"cm?");
  ASSERT_NE(sortie.Objet, nullptr);
  EXPECT_EQ(sortie.Objet->FValeur, 21);
  ASSERT_NE(dynamic_cast<TObjetEssaiAppel*>(nouveau), nullptr);
  EXPECT_EQ(dynamic_cast<TObjetEssaiAppel*>(nouveau)->FValeur, 42);
  // The object passed by value is the caller's own, updated in place.
  EXPECT_EQ(Valeur<TObject*>(cadre, pos(u"AObjet")), &objet);
  EXPECT_EQ(objet.FValeur, 107);
  EXPECT_EQ(objetMesure.FValeur, 20);
  // During the call the dispatching side held the two received copies and
  // the two objects it produced; it freed all four. The caller keeps the two
  // it received.
  EXPECT_EQ(vivantsPendantAppel, vivantsAvant + 4);
  EXPECT_EQ(TObjetEssaiAppel::Vivants, vivantsAvant + 2);
  delete sortie.Objet;
  delete nouveau;
}

TEST_F(InfoParametreServiceInvocableAppel, LaReponseRendLesSortiesDeLaDerniereALaPremiere) {
  auto decrire = [] {
    return DecrireMethode(nullptr, {{u"APremier", 6, &TypeInfo_Integer}, {u"ASecond", 6, &TypeInfo_Integer}});
  };
  TMethodeDecrite appelant = decrire();
  TMethodeDecrite repondeur = decrire();
  TListeInfoParametresServiceInvocable& r = *repondeur.Parametres;
  int32_t premier = 0, second = 0;
  std::vector<uint64_t> cadreAligne(static_cast<size_t>(appelant.TailleCadre) / 8 + 1);
  auto* cadre = reinterpret_cast<uint8_t*>(cadreAligne.data());
  appelant.Parametres->GetParametre(0)->SetAdresseDansCadre(cadre, &premier);
  appelant.Parametres->GetParametre(1)->SetAdresseDansCadre(cadre, &second);
  std::vector<uint8_t> requete, reponse;
  Invoquer(*appelant.Parametres, cadre, appelant.TailleCadre, [&](const std::vector<uint8_t>& ARequete) {
    requete = ARequete;
    reponse = Repondre(r, repondeur.TailleCadre, false, ARequete, [&](uint8_t* ACadre) {
      Pointee<int32_t>(ACadre, r.GetParametre(0)->FPosition) = 1;
      Pointee<int32_t>(ACadre, r.GetParametre(1)->FPosition) = 2;
    });
    return reponse;
  });
  EXPECT_TRUE(requete.empty());
  EXPECT_EQ(Hex(TBytesStream(reponse)), "0200000001000000");
  EXPECT_EQ(premier, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(InfoParametreServiceInvocableAppel, UnTableauDynamiqueDeRecordsFaitLAllerRetour) {
  auto decrire = [] { return DecrireMethode(nullptr, {{u"ALignes", 7, &TypeInfo_TypeLignes}}); };
  TMethodeDecrite appelant = decrire();
  TMethodeDecrite repondeur = decrire();
  TListeInfoParametresServiceInvocable& r = *repondeur.Parametres;
  TypeLignes lignes{{1, 5, u"a"}, {2, 6, u"bé"}};
  std::vector<uint64_t> cadreAligne(2);
  auto* cadre = reinterpret_cast<uint8_t*>(cadreAligne.data());
  appelant.Parametres->GetParametre(0)->SetAdresseDansCadre(cadre, &lignes);
  Invoquer(*appelant.Parametres, cadre, appelant.TailleCadre, [&](const std::vector<uint8_t>& ARequete) {
    EXPECT_EQ(Hex(TBytesStream(ARequete)),
              "02000000"
              "01000000"
              "05000000"
              "0100000061"
              "02000000"
              "06000000"
              "0300000062C3A9");
    return Repondre(r, repondeur.TailleCadre, false, ARequete, [&](uint8_t* ACadre) {
      auto& recues = Pointee<TypeLignes>(ACadre, r.GetParametre(0)->FPosition);
      TypeLignes nouvelles(3);
      for (int32_t i = 0; i < recues.Length(); ++i) nouvelles.Modifiable()[i] = recues[i];
      nouvelles.Modifiable()[2] = TypeLigne{3, 7, u"c"};
      recues = nouvelles;
    });
  });
  ASSERT_EQ(lignes.Length(), 3);
  EXPECT_EQ(lignes[1].Nom, u"bé");
  EXPECT_EQ(lignes[2].Numero, 3);
  EXPECT_EQ(lignes[2].Nom, u"c");
}

// ----------------------------------------------------------- descriptions

// A list of two descriptions: "Tableau", an array of records (Numero, Nom),
// and "Valeur", an Integer.
std::unique_ptr<TListeInfoParametresServiceInvocable> ListeTableauEtValeur() {
  auto liste = std::make_unique<TListeInfoParametresServiceInvocable>();
  liste->SetNombre(2);
  TInfoParametreServiceInvocable* tableau = liste->GetParametre(0);
  tableau->FNom = tableau->FNomComplet = u"Tableau";
  tableau->FMode = 7;
  tableau->SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"Tableau", &TypeInfo_TypeLignes, nullptr).get());
  TInfoParametreServiceInvocable* valeur = liste->GetParametre(1);
  valeur->FNom = valeur->FNomComplet = u"Valeur";
  valeur->FMode = 1;
  valeur->FPosition = 16;
  valeur->SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"Valeur", &TypeInfo_Integer, nullptr).get());
  return liste;
}

TEST(InfoParametreServiceInvocable, TrouverSuitLeCheminPointe) {
  auto liste = ListeTableauEtValeur();
  EXPECT_EQ(liste->Trouver(u"valeur"), liste->GetParametre(1));
  EXPECT_EQ(liste->Trouver(u"VALEUR"), liste->GetParametre(1));
  EXPECT_EQ(liste->Trouver(u"Val"), nullptr);
  EXPECT_EQ(liste->Trouver(u"Inconnu.Nom"), nullptr);
  TInfoParametreServiceInvocable* nom = liste->Trouver(u"Tableau.Elements.Nom");
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->FNomComplet, u"Tableau.Elements.Nom");
  // Below an array any first name reaches the element.
  EXPECT_EQ(liste->Trouver(u"Tableau.X.Numero")->FNomComplet, u"Tableau.Elements.Numero");
  EXPECT_EQ(liste->Trouver(u"Valeur.Dessous"), nullptr);
}

TEST(InfoParametreServiceInvocable, EnregistrementParNomCompletEnProfondeur) {
  auto liste = ListeTableauEtValeur();
  TInfosParametresParNomComplet parNom;
  liste->EnregistrerParNomComplet(&parNom);
  std::vector<Chaine> noms;
  for (auto* d : parNom.Parametres()) noms.push_back(d->FNomComplet);
  EXPECT_EQ(noms, (std::vector<Chaine>{u"Tableau", u"Tableau.Elements", u"Tableau.Elements.Numero",
                                       u"Tableau.Elements.Rang", u"Tableau.Elements.Nom", u"Valeur"}));
  EXPECT_EQ(parNom.Chercher(u"Tableau.Elements.Nom"), liste->Trouver(u"Tableau.Elements.Nom"));
  EXPECT_EQ(parNom.Chercher(u"tableau"), nullptr);
}

TEST(InfoParametreServiceInvocable, DeuxNomsCompletsEgauxSontRefuses) {
  auto liste = ListeTableauEtValeur();
  liste->GetParametre(1)->FNomComplet = u"Tableau.Elements.Nom";
  TInfosParametresParNomComplet parNom;
  try {
    liste->EnregistrerParNomComplet(&parNom);
    FAIL() << "doublon accepté";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
}

TEST(InfoParametreServiceInvocable, NombreLibereOuAjoute) {
  TListeInfoParametresServiceInvocable liste;
  liste.SetNombre(3);
  liste.GetParametre(0)->FNom = u"a";
  liste.SetNombre(1);
  EXPECT_EQ(liste.GetNombre(), 1);
  EXPECT_EQ(liste.GetParametre(0)->FNom, u"a");
  liste.SetNombre(3);
  EXPECT_EQ(liste.GetNombre(), 3);
  EXPECT_EQ(liste.GetParametre(2)->FNom, u"");
  EXPECT_EQ(liste.GetParametre(2)->FMode, 0);
  EXPECT_EQ(liste.GetParametre(2)->GetSerialisateur(), nullptr);
  EXPECT_THROW(liste.GetParametre(3), EListError);
}

TEST(InfoParametreServiceInvocable, TailleDansCadreArrondieA4) {
  struct Cas {
    const TTypeInfo* Type;
    int32_t Attendu;
  };
  const Cas cas[] = {{&TypeInfo_Extended, 12}, {&TypeInfo_Byte, 4}, {&TypeInfo_Word, 4}, {&TypeInfo_Double, 8}};
  for (const Cas& c : cas) {
    TInfoParametreServiceInvocable d;
    d.SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"P", c.Type, nullptr).get());
    EXPECT_EQ(d.GetTailleDansCadre(), c.Attendu) << VersUtf8(c.Type->Nom);
  }
}

TEST(InfoParametreServiceInvocable, AdresseDansCadre) {
  uint64_t cadreAligne[4] = {};
  auto* cadre = reinterpret_cast<uint8_t*>(cadreAligne);
  int32_t variable = 0;
  TInfoParametreServiceInvocable d;
  d.FPosition = 8;
  d.FMode = 1;
  EXPECT_EQ(d.GetAdresseDansCadre(cadre), cadre + 8);
  d.FMode = 7;
  d.SetAdresseDansCadre(cadre, &variable);
  EXPECT_EQ(d.GetAdresseDansCadre(cadre), &variable);
  EXPECT_FALSE(d.EstEnPlace());
  d.FMode = 3;
  EXPECT_TRUE(d.EstEnPlace());
}

TEST(InfoParametreServiceInvocable, SansSerialisateurUneValeurEstRefusee) {
  TInfoParametreServiceInvocable d;
  d.FNomComplet = u"A.Pointeur";
  int64_t valeur = 0;
  try {
    d.InitialiserValeur(&valeur, false);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"Le paramètre A.Pointeur n'a pas de sérialiseur");
  }
  EXPECT_EQ(d.GetSousParametre(u"X"), nullptr);
}

TEST(InfoParametreServiceInvocable, FormeTraceSelonLeMode) {
  struct Cas {
    uint8_t Mode;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {7,
       u"Classe(TInfoParametreServiceInvocable)Nom(P)Mode(VAR)Serialisateur(Classe(TSerialisateurParametreRaw)"
       u"Taille(4))"},
      {1, u"Classe(TInfoParametreServiceInvocable)Nom(P)Serialisateur(Classe(TSerialisateurParametreRaw)Taille(4))"},
      {3, u"Classe(TInfoParametreServiceInvocable)Nom(P)Serialisateur(Classe(TSerialisateurParametreRaw)Taille(4))"},
      {0,
       u"Classe(TInfoParametreServiceInvocable)Nom(P)Mode(OUT)Serialisateur(Classe(TSerialisateurParametreRaw)"
       u"Taille(4))"},
      {6,
       u"Classe(TInfoParametreServiceInvocable)Nom(P)Mode(OUT)Serialisateur(Classe(TSerialisateurParametreRaw)"
       u"Taille(4))"},
      {5,
       u"Classe(TInfoParametreServiceInvocable)Nom(P)Mode(CONST)Serialisateur(Classe(TSerialisateurParametreRaw)"
       u"Taille(4))"},
  };
  for (const Cas& c : cas) {
    TInfoParametreServiceInvocable d;
    d.FNom = u"P";
    d.FMode = c.Mode;
    d.SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"P", &TypeInfo_Integer, nullptr).get());
    TFormatterSections formatter;
    TFSTraceInfoInvocation::Classe()->Serialiser(d.CommeInterface(), &formatter);
    EXPECT_EQ(formatter.FTexte, c.Attendu) << int(c.Mode);
  }
}

TEST(InfoParametreServiceInvocable, FormeTraceDUneListe) {
  auto liste = ListeTableauEtValeur();
  TFormatterSections formatter;
  liste->TracerInfoInvocation(&formatter, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(formatter.FTexte,
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(Tableau)Mode(VAR)Serialisateur("
            u"Classe(TSerialisateurParametreTableauDynamique)SousParametreElements("
            u"Classe(TInfoParametreServiceInvocable)Nom(Elements)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreRecord)Taille(40)InfoChamps("
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(Numero)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(4)))"
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(Rang)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(4)))"
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(Nom)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreString))))))))"
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(Valeur)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(4)))");
}

TEST(InfoParametreServiceInvocable, FormeCompleteDUneDescription) {
  DeclarerSerialisateursParametre();
  TInfoParametreServiceInvocable d;
  d.FNom = u"P";
  d.FNomComplet = u"M.P";
  d.FPosition = 12;
  d.FMode = 7;
  d.SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"P", &TypeInfo_Word, nullptr).get());
  TMemoryStream flux;
  auto formatter = Formatter(flux);
  d.Serialiser(formatter.get(), TFSComplet::Classe());
  EXPECT_EQ(
      Hex(flux),
      "0100000050"
      "030000004D2E50"
      "0C000000"
      "07"
      "1A000000" +
          Hex(TBytesStream(std::vector<uint8_t>({'T', 'S', 'E', 'R', 'I', 'A', 'L', 'I', 'S', 'A', 'T', 'E', 'U',
                                                 'R', 'P', 'A', 'R', 'A', 'M', 'E', 'T', 'R', 'E', 'R', 'A', 'W'}))) +
          "02000000");
  flux.SetPosition(0);
  TInfoParametreServiceInvocable lue;
  lue.Deserialiser(formatter.get(), TFSComplet::Classe());
  EXPECT_EQ(lue.FNom, u"P");
  EXPECT_EQ(lue.FNomComplet, u"M.P");
  EXPECT_EQ(lue.FPosition, 12);
  EXPECT_EQ(lue.FMode, 7);
  EXPECT_EQ(lue.GetTaille(), 2);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(InfoParametreServiceInvocable, FormeCompleteDUneListeRelue) {
  DeclarerSerialisateursParametre();
  auto liste = ListeTableauEtValeur();
  TMemoryStream flux;
  auto formatter = Formatter(flux);
  liste->Serialiser(formatter.get(), TFSComplet::Classe());
  flux.SetPosition(0);
  TListeInfoParametresServiceInvocable lue;
  lue.SetNombre(5);
  lue.Deserialiser(formatter.get(), TFSComplet::Classe());
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  ASSERT_EQ(lue.GetNombre(), 2);
  TFormatterSections avant, apres;
  liste->TracerInfoInvocation(&avant, TFSTraceInfoInvocation::Classe());
  lue.TracerInfoInvocation(&apres, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(apres.FTexte, avant.FTexte);
  ASSERT_NE(lue.Trouver(u"Tableau.Elements.Nom"), nullptr);
  EXPECT_EQ(lue.Trouver(u"Tableau.Elements.Nom")->FPosition, 8);
  EXPECT_EQ(lue.Trouver(u"Tableau.Elements.Rang")->FPosition, 4);
  EXPECT_EQ(lue.Trouver(u"Valeur")->FPosition, 16);
}

TEST(InfoParametreServiceInvocable, UnSerialiseurLuQuiNEnEstPasUnEstRefuse) {
  TObjetEssaiAppel::GetMetaInfoClasse();
  TMemoryStream flux;
  auto formatter = Formatter(flux);
  formatter->WriteString(u"P");
  formatter->WriteString(u"P");
  formatter->WriteInteger(0);
  formatter->WriteByte(1);
  TObjetEssaiAppel autre(false, 1);
  formatter->WriteObject(autre.CommeInterface(), TFSComplet::Classe());
  flux.SetPosition(0);
  const int vivants = TObjetEssaiAppel::Vivants;
  TInfoParametreServiceInvocable lue;
  EXPECT_THROW(lue.Deserialiser(formatter.get(), TFSComplet::Classe()), EIntfCastError);
  EXPECT_EQ(TObjetEssaiAppel::Vivants, vivants);
}

TEST(InfoParametreServiceInvocable, UnNombreDeDescriptionsImpossibleEstRefuse) {
  for (const char* hex : {"FFFFFFFF",
                          "10000000"
                          "00000000"}) {
    TMemoryStream flux;
    RemplirDepuisHex(flux, hex);
    auto formatter = Formatter(flux);
    TListeInfoParametresServiceInvocable lue;
    EXPECT_THROW(lue.Deserialiser(formatter.get(), TFSComplet::Classe()), EReadError) << hex;
  }
}

}  // namespace

}  // namespace InfoParametreServiceInvocableTest
