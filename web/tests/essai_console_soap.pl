#!/usr/bin/perl
# A peer of the administration console: SOAP::Lite over LWP, which answers
# the console's Digest challenge itself. Arguments: the console's address
# (http://127.0.0.1:port/), the login and the password (empty: none).
# Writes one line per result, then "FIN".
use strict;
use warnings;
use SOAP::Lite;

$| = 1;
binmode STDOUT, ":encoding(UTF-8)";
my ($adresse, $login, $motDePasse) = @ARGV;
my ($hote) = $adresse =~ m{^http://([^/]+)/};

sub port {
  my ($nom) = @_;
  my $soap = SOAP::Lite->proxy($adresse, timeout => 20)->uri("urn:JvSvcAdminServeurHttp-Port$nom");
  $soap->transport->credentials($hote, "JvSrvAdmin", $login, $motDePasse) if $motDePasse ne "";
  $soap->on_fault(sub {
    my ($s, $reponse) = @_;
    if (ref $reponse) {
      print "FAUTE ", $reponse->faultstring, "\n";
    } else {
      print "HTTP ", $s->transport->code, "\n";
    }
    return SOAP::SOM->new;
  });
  return $soap;
}

my $publication = port("PublicationServeur");
my $infos = $publication->GetInfosPublication();
if ($infos && $infos->result) {
  my $espaces = $infos->result->{Espaces};
  my @liste = ref $espaces eq 'ARRAY' ? @$espaces : ();
  my $vides = grep { !defined($_->{Url}) || $_->{Url} eq "" } @liste[10 .. $#liste];
  print "ESPACES ", scalar(@liste), " VIDES ", $vides, " PREMIER ", $liste[1]{Genre}, " ", $liste[1]{Url}, "\n";
}
$publication->SetPortPriveEspaces(SOAP::Data->name("APort")->type("string")->value("8090"));

my $informations = port("SurveillanceServeur")->GetInformations();
if ($informations && defined $informations->result) {
  my @elements = $informations->result =~ m{<([A-Z]+)/?>}g;
  print "ROOT ", join(",", @elements), "\n";
}
print "FIN\n";
